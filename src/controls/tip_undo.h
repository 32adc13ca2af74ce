#pragma once
// The way back for the tips: what the twelve rows held (numbers and marks) before a
// command that replaces typed tips without a question (generating, clearing, loading a
// file, the number dialog's OK).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "controls/tip_grid.h"

namespace lotto {

struct TipGridSnapshot {
  std::array<std::array<std::string, TipGrid::kNumbers>, TipGrid::kTips> texts;
  std::array<bool, TipGrid::kTips> marks{};

  friend bool operator==(const TipGridSnapshot&, const TipGridSnapshot&) = default;
};

TipGridSnapshot snapshotOf(const TipGrid& tips);
// The rows as they were: their numbers and marks (the result labels are the complete
// check's to make).
void restoreSnapshot(TipGrid& tips, const TipGridSnapshot& snapshot);

class TipUndo {
 public:
  static constexpr std::size_t kMostSteps = 20;

  // Remembers the rows before a command and, when it ends (also by a failure), keeps them
  // as a step back if the command changed them. A command run inside another one makes no
  // step of its own: the outer one's step takes both back.
  class Step {
   public:
    Step(TipUndo& undo, const TipGrid& tips);
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

   private:
    TipUndo& undo_;
    const TipGrid& tips_;
    TipGridSnapshot before_;
    bool outermost_;
  };

  bool canUndo() const { return !steps_.empty(); }
  // Puts the rows back as they were before the last step; false when there is none.
  bool undo(TipGrid& tips);

 private:
  std::vector<TipGridSnapshot> steps_;  // the newest last
  int depth_ = 0;
};

}  // namespace lotto
