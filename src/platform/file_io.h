#pragma once
// The program's file access. Every failure throws InOutError with the file's name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {

bool fileExists(const std::string& path);

// The size of an existing file in bytes.
std::uint64_t fileSize(const std::string& path);
// When a file was last written, in seconds since 1 January 1970 UTC.
std::int64_t fileModificationTime(const std::string& path);
// Whether a path is a regular file that may be run.
bool isExecutableFile(const std::string& path);
// The names of the regular files directly in a folder, in name order; none when the
// folder cannot be read.
std::vector<std::string> filesInFolder(const std::string& folder);

// The whole content of a file, taken with one read.
std::string readWholeFile(const std::string& path);

// Appends bytes to an existing file: all of them, or none when the writing fails.
void appendToFile(const std::string& path, std::string_view bytes);

// Creates a folder when none exists; an existing one is left as it is.
void createFolderIfMissing(const std::string& path);

// Creates an empty file when none exists; an existing file is left as it is.
void createFileIfMissing(const std::string& path);

// Replaces the program's own file at `path` by one holding exactly `bytes`: they go into a
// new temporary file beside it, made exclusively under an unpredictable name (a link or a
// file planted under any name is never followed or overwritten), flushed to the disk and
// renamed over path; the folder is flushed after the rename. At every moment path holds
// the old or the new content, never none and never a part. The new file keeps the mode of
// the one it replaces (0644 under the umask for a new one). When anything fails the
// temporary file is removed, path is untouched and InOutError is thrown.
void replaceFileAtomically(const std::string& path, std::string_view bytes);

// The same for a file the user chose in a dialog, as a careful editor saves it:
// - an existing file the user may not write is refused ("Dateizugriff verweigert") and left
//   as it is;
// - a symbolic link stays a link: the file it points to is replaced;
// - a writable file in a folder the user may not write is written in place (the one case
//   a kill midway can leave a part behind; there is no other way to save it there).
void saveChosenFile(const std::string& path, std::string_view bytes);

}  // namespace lotto
