#pragma once

#include <QDialog>

#include "platform/user_interaction.h"
#include "prizes/chance_page.h"

namespace lotto {

class QtUserInteraction;

// The page "Gewinnchancen": the chances per rank, the backtest as tables and as a chart of
// the prizes year by year, and the note that every combination has the same chance.
class ChancesView : public QDialog {
  Q_OBJECT
 public:
  ChancesView(ChancePage& page, QtUserInteraction& interaction, QWidget* parent = nullptr);

  ModalResult run();
};

}  // namespace lotto
