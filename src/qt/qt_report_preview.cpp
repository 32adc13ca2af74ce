/*
 * Prints a report page through Qt's printer. setUpPrinter sizes the sheet from the page, and
 * paintReportPage draws the picture and then the texts, scaled from report units to the device's
 * resolution. writeReportPdf prints into a temporary PDF and copies its bytes to the chosen path.
 * QtReportPreview shows Qt's print preview with an extra save button. The preview's paint callback
 * and the save action both go through paintReportPage, so the screen, the printer and the PDF show
 * the same drawing.
 */
#include "qt/qt_report_preview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>
#include <QTemporaryFile>
#include <QToolBar>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/user_interaction.h"
#include "qt/command_runner.h"

namespace lotto {

void setUpPrinter(QPrinter& printer, const ReportPage& page) {
  printer.setFullPage(true);
  // ExactMatch keeps the given millimetres unless they equal a standard size exactly, so a nearly
  // standard sheet is not rounded to that standard size.
  const QPageSize size(QSizeF(page.sheetWidthMm, page.sheetHeightMm), QPageSize::Millimeter,
                       QString(), QPageSize::ExactMatch);
  // Only the bottom margin is set; top, left and right stay zero, so positions count from the
  // sheet's edge.
  const QPageLayout layout(size, page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, page.bottomMarginMm), QPageLayout::Millimeter);
  printer.setPageLayout(layout);
}

void paintReportPage(QPainter& painter, const ReportPage& page, double dotsPerInch) {
  // A device at twice kReportUnitsPerInch doubles every position and size.
  const double scale = dotsPerInch / kReportUnitsPerInch;
  if (page.picture) {
    const QImage picture(QString::fromStdString(page.picture->path));
    // A missing or unreadable picture file leaves the page without its picture and raises no
    // error.
    if (!picture.isNull()) {
      painter.drawImage(QRectF(page.picture->x * scale, page.picture->y * scale,
                               page.picture->width * scale, page.picture->height * scale),
                        picture);
    }
  }
  painter.setPen(Qt::black);
  for (const ReportText& text : page.texts) {
    QFont font(QString::fromStdString(text.font));
    font.setPointSizeF(text.pointSize);
    font.setBold(text.bold);
    painter.setFont(font);
    // The text stands in a box whose top-left corner is the item's position.
    const QRectF box(text.x * scale, text.y * scale, 40 * scale, 20 * scale);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text.text));
  }
}

void writeReportPdf(const ReportPage& page, const QString& path) {
  // Printed into a private temporary file first (the printer writes only to a file), then
  // saved whole as any file the user chooses.
  QTemporaryFile printed(QDir::tempPath() + "/kalkuat-XXXXXX.pdf");
  // Opening creates the file under a unique name. It is closed again so that the printer can write
  // to it by that name.
  if (!printed.open()) {
    throw AppError("Die PDF-Datei " + path.toStdString() + " kann nicht geschrieben werden.");
  }
  printed.close();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed.fileName());
  setUpPrinter(printer, page);
  QPainter painter;
  bool written = painter.begin(&printer);
  if (written) {
    paintReportPage(painter, page, printer.resolution());
    written = painter.end();
  }
  // An empty result covers every failure (painter not started, painting not finished, file not
  // reopened, nothing written), and all of them give the same error.
  QByteArray bytes;
  if (written && printed.open()) bytes = printed.readAll();
  if (bytes.isEmpty()) {
    throw AppError("Die PDF-Datei " + path.toStdString() + " kann nicht geschrieben werden.");
  }
  // The temporary file is removed when `printed` goes out of scope.
  saveChosenFile(path.toStdString(),
                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The lambdas capture `page` and `savedAsPdf` by reference. This holds because they are connected
// with `dialog` as context and run only while exec() is running.
ReportOutcome QtReportPreview::preview(const ReportPage& page) {
  bool savedAsPdf = false;
  QPrinter printer(QPrinter::HighResolution);
  setUpPrinter(printer, page);
  QPrintPreviewDialog dialog(&printer, parent_);
  dialog.setWindowTitle("Druckvorschau");
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&page](QPrinter* target) {
                     QPainter painter(target);
                     paintReportPage(painter, page, target->resolution());
                   });
  // If the preview has no tool bar, it has no save button.
  if (auto* tools = dialog.findChild<QToolBar*>()) {
    tools->addSeparator();
    QAction* save = tools->addAction(
        QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton), "Als PDF speichern");
    // The fixed object name lets the action be found by that name.
    save->setObjectName(kSavePdfAction);
    QObject::connect(save, &QAction::triggered, &dialog, [this, &page, &savedAsPdf] {
      runShowingFailures(interaction_, [this, &page, &savedAsPdf] {
        const auto chosen =
            interaction_.saveFile({"PDF-Datei|*.pdf", "pdf", "Lottoschein.pdf", ""});
        if (!chosen) return;
        writeReportPdf(page, QString::fromStdString(chosen->path));
        // This is reached only after writeReportPdf returns, so a throw leaves the flag unset.
        savedAsPdf = true;
      });
    });
  }
  // The preview closes with "accepted" only after the print dialog's OK has printed.
  if (dialog.exec() == QDialog::Accepted) return ReportOutcome::Printed;
  // Printing takes precedence; a PDF saved earlier in the same preview counts only when the dialog
  // was not accepted.
  return savedAsPdf ? ReportOutcome::SavedAsPdf : ReportOutcome::Closed;
}

}  // namespace lotto
