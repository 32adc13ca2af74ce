/*
 * Binds the option widgets of one tab to the headless generation options and copies the options
 * back into them. bind finds each check box and spinner by its option's name and connects its
 * change signal so that a user's edit writes the option at once. syncFromModel and syncRanges push
 * values and allowed ranges the other way. bind must run before either of them, because options_
 * is only set there.
 */
#include "qt/option_controls.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "qt/step_spin_box.h"
#include "qt/widget_sync.h"

namespace lotto {

void OptionControls::bind(QWidget& tab, QObject& context, MainWindow& form, const bool& syncing) {
  for (auto& [name, box] : form.options.checkBoxes()) {
    auto* widget = tab.findChild<QCheckBox*>(qs(name));
    // A name with no widget on this tab is skipped, so several tabs can each bind the same option
    // list.
    if (widget == nullptr) continue;  // on another tab
    checkBoxes_.push_back({widget, box});
    QObject::connect(widget, &QCheckBox::toggled, &context, [&syncing, box = box](bool checked) {
      // The shared syncing flag stops a value that the view is copying in from being written back
      // into the option it came from.
      if (!syncing) box->checked = checked;
    });
  }
  options_ = &form.options;
  for (auto& [name, spinner] : form.options.spinners()) {
    auto* widget = tab.findChild<StepSpinBox*>(qs(name));
    if (widget == nullptr) continue;
    spinners_.push_back({widget, spinner});
    QObject::connect(widget, &QSpinBox::valueChanged, &context,
                     [this, &syncing, spinner = spinner](int value) {
                       if (syncing) return;
                       // The option's own setter runs first, so that allowedRange already reflects
                       // the new value when the linked spinners' bounds are recomputed.
                       options_->setSpinner(*spinner, value);
                       syncRanges();  // a linked spinner's bound follows at once
                     });
    // Only these two spinners report a step; any other spinner changes only its own option.
    if (spinner == &form.options.runBudgetThousands) {
      QObject::connect(widget, &StepSpinBox::stepped, &context,
                       [&form] { form.runBudgetStepped(); });
    }
    if (spinner == &form.options.tipCount) {
      QObject::connect(widget, &StepSpinBox::stepped, &context,
                       [&form] { form.tipCountStepped(); });
    }
  }
}

void OptionControls::syncRanges() {
  for (const auto& [widget, spinner] : spinners_) {
    const auto [lowest, highest] = options_->allowedRange(*spinner);
    if (widget->minimum() != lowest || widget->maximum() != highest) {
      const QSignalBlocker quiet(widget);  // the value lies within the new range already
      widget->setRange(lowest, highest);
    }
  }
}

void OptionControls::syncFromModel() {
  // setChecked emits toggled, and the handler writes it back unless the caller has raised syncing.
  for (const auto& [widget, box] : checkBoxes_) widget->setChecked(box->checked);
  for (const auto& [widget, spinner] : spinners_) {
    // The full range first, so that the value may move past the linked bound it had.
    const QSignalBlocker quiet(widget);
    widget->setRange(spinner->minimum, spinner->maximum);
    if (widget->value() != spinner->value()) widget->setValue(spinner->value());
  }
  // After the values are in place, each spinner is narrowed again to the bounds its linked options
  // allow.
  syncRanges();
}

}  // namespace lotto
