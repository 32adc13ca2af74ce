/*
 * Keeps up to kMostSteps snapshots of the tip rows. When the outermost Step around a command ends
 * and the rows differ from its start, the snapshot taken at that start is pushed. undo restores
 * the newest snapshot and drops it.
 */
#include "controls/tip_undo.h"

namespace lotto {

TipGridSnapshot snapshotOf(const TipGrid& tips) {
  TipGridSnapshot snapshot;
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    const auto row = static_cast<std::size_t>(tip - 1);
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      snapshot.texts[row][static_cast<std::size_t>(index - 1)] = tips.text(tip, index);
    }
    snapshot.marks[row] = tips.isMarked(tip);
  }
  return snapshot;
}

void restoreSnapshot(TipGrid& tips, const TipGridSnapshot& snapshot) {
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    const auto row = static_cast<std::size_t>(tip - 1);
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      tips.setText(tip, index, snapshot.texts[row][static_cast<std::size_t>(index - 1)]);
    }
    // TipGrid can only flip a mark, so a row is toggled only where its mark differs from the
    // snapshot.
    if (tips.isMarked(tip) != snapshot.marks[row]) tips.toggleMark(tip);
  }
}

TipUndo::Step::Step(TipUndo& undo, const TipGrid& tips)
    : undo_(undo), tips_(tips), before_(snapshotOf(tips)), outermost_(undo.depth_++ == 0) {}

TipUndo::Step::~Step() {
  --undo_.depth_;
  if (!outermost_ || snapshotOf(tips_) == before_) return;
  // At the limit the oldest step is dropped, so twenty-one changes leave the last twenty.
  if (undo_.steps_.size() == kMostSteps) undo_.steps_.erase(undo_.steps_.begin());
  undo_.steps_.push_back(before_);
}

bool TipUndo::undo(TipGrid& tips) {
  if (steps_.empty()) return false;
  restoreSnapshot(tips, steps_.back());
  steps_.pop_back();
  return true;
}

}  // namespace lotto
