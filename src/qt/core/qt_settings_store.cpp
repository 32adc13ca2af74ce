/*
 * Keeps the program's settings in QSettings under one open key at a time. openKey builds the
 * settings object from a backslash-separated path, the read and write methods reach it through
 * settings(), and closeKey writes it out and drops it. Any read or write with no key open throws
 * AppError. A read gives nullopt for a missing name and throws SettingsKindError for a value of
 * another kind. Writes stay in the object until closeKey syncs them, after it has tightened the
 * folder's and the file's permissions.
 */
#include "qt/core/qt_settings_store.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

#include "platform/convert.h"

namespace lotto {
namespace {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

void QtSettingsStore::openKey(const std::string& path) {
  // A path A\B\C\D gives organisation A, application B and the nested groups C then D; empty parts
  // from doubled backslashes are dropped, and a path of one part throws.
  const QStringList parts = qs(path).split('\\', Qt::SkipEmptyParts);
  if (parts.size() < 2) throw AppError("Ungültiger Einstellungsschlüssel: " + path);
  settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, parts[0],
                                          parts[1]);
  for (qsizetype i = 2; i < parts.size(); ++i) settings_->beginGroup(parts[i]);
}

void QtSettingsStore::closeKey() {
  if (!settings_) return;
  // The settings hold a portal password in plain text: the folder and the file are their
  // owner's alone before a byte is written, also when an earlier program left them open
  // to others. The rewrite (a new file renamed into place) takes the file's mode, and
  // whatever it creates meanwhile is made under a umask that lets nobody else in.
  const QString file = settings_->fileName();
  const QString folder = QFileInfo(file).absolutePath();
  // The old umask comes back right after sync, so only what this call creates is made under 077.
  const mode_t previous = ::umask(077);
  QDir().mkpath(folder);
  if (QFileInfo(folder).isDir()) ::chmod(QFile::encodeName(folder).constData(), 0700);
  if (QFileInfo(file).isFile()) ::chmod(QFile::encodeName(file).constData(), 0600);
  settings_->sync();
  ::umask(previous);
  // The status is read before the object is reset and the error is thrown after it, so the key is
  // closed even when writing failed.
  const bool failed = settings_->status() != QSettings::NoError;
  settings_.reset();
  if (failed) throw AppError("Die Einstellungen konnten nicht gespeichert werden");
}

QSettings& QtSettingsStore::settings() {
  if (!settings_) throw AppError("Kein Einstellungsschlüssel geöffnet");
  return *settings_;
}

std::optional<std::int32_t> QtSettingsStore::readInteger(const std::string& name) {
  const QString key = qs(name);
  if (!settings().contains(key)) return std::nullopt;
  const QVariant value = settings().value(key);
  switch (value.typeId()) {
    case QMetaType::Int:
      return value.toInt();
    case QMetaType::UInt:  // a DWORD of the registry
      // Keeps the 32 bits, so 4294967295 reads as -1.
      return static_cast<std::int32_t>(value.toUInt());
    case QMetaType::LongLong: {
      // A value outside the int32 range, such as 3000000000, falls through to SettingsKindError
      // instead of being cut short.
      const qlonglong wide = value.toLongLong();
      if (wide >= std::numeric_limits<std::int32_t>::min() &&
          wide <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(wide);
      }
      break;
    }
    // A number stored as text; text that tryToInteger turns into no number throws.
    case QMetaType::QString:
      if (const auto number = tryToInteger(value.toString().toStdString())) return number;
      break;
    default:
      break;
  }
  throw SettingsKindError(name);
}

std::optional<std::string> QtSettingsStore::readString(const std::string& name) {
  const QString key = qs(name);
  if (!settings().contains(key)) return std::nullopt;
  const QVariant value = settings().value(key);
  if (value.typeId() != QMetaType::QString) throw SettingsKindError(name);
  return value.toString().toStdString();
}

std::optional<std::vector<std::uint8_t>> QtSettingsStore::readBinary(const std::string& name) {
  const QString key = qs(name);
  if (!settings().contains(key)) return std::nullopt;
  const QVariant value = settings().value(key);
  if (value.typeId() != QMetaType::QByteArray) throw SettingsKindError(name);
  const QByteArray bytes = value.toByteArray();
  // Copies the bytes; a stored empty byte array gives an empty vector, not nullopt.
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void QtSettingsStore::writeInteger(const std::string& name, std::int32_t value) {
  // Stored as int, which readInteger takes back through its Int case, or through its QString case
  // where the format hands numbers back as text.
  settings().setValue(qs(name), static_cast<int>(value));
}

void QtSettingsStore::writeString(const std::string& name, const std::string& value) {
  settings().setValue(qs(name), qs(value));
}

void QtSettingsStore::writeBinary(const std::string& name, const std::vector<std::uint8_t>& value) {
  settings().setValue(qs(name), QByteArray(reinterpret_cast<const char*>(value.data()),
                                           static_cast<qsizetype>(value.size())));
}

}  // namespace lotto
