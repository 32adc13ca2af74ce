// The slip page as the Qt front end prints it: a PDF whose page has the chosen size and whose
// crosses stand where the layout puts them, measured with poppler's pdftotext; every cross
// centred in its box of the slip picture, measured in the page as painted and as printed;
// and the print from the window, through the settings dialog and the preview to a saved PDF.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "app/main_window.h"
#include "draws/draw_file.h"
#include "output/slip.h"
#include "platform/dates.h"
#include "qt/main_window_view.h"
#include "qt/qt_platform.h"
#include "qt/qt_report_preview.h"
#include "support/fakes.h"
#include "support/fixtures.h"

namespace lotto {

namespace {

struct Word {
  double xMin, yMin, xMax, yMax;
  QString text;
};
struct PdfText {
  double width = 0;
  double height = 0;
  std::vector<Word> words;
};

// The page size and the words of a one-page PDF, in points, as pdftotext -bbox reads them.
PdfText readPdf(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-bbox", path, "-"});
  pdftotext.waitForFinished(20000);
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  PdfText result;
  const QRegularExpression page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  if (const auto match = page.match(html); match.hasMatch()) {
    result.width = match.captured(1).toDouble();
    result.height = match.captured(2).toDouble();
  }
  const QRegularExpression word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    result.words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                            m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
  }
  return result;
}

// A cross at (x, y) layout units lies in its item box of 8 x 17 units from that corner.
bool crossAt(const PdfText& pdf, double x, double y) {
  const double pointsPerUnit = 72.0 / 96.0;
  for (const Word& w : pdf.words) {
    if (w.text != "x") continue;
    const double centreX = (w.xMin + w.xMax) / 2 / pointsPerUnit;
    const double centreY = (w.yMin + w.yMax) / 2 / pointsPerUnit;
    if (centreX > x && centreX < x + 8 && centreY > y && centreY < y + 17) return true;
  }
  return false;
}

int imagesIn(const QString& path) {
  QProcess pdfimages;
  pdfimages.start("pdfimages", {"-list", path});
  pdfimages.waitForFinished(20000);
  return static_cast<int>(QString::fromUtf8(pdfimages.readAllStandardOutput())
                              .split('\n', Qt::SkipEmptyParts)
                              .size()) -
         2;
}

// The pages that cross every box of the slip once: page g crosses the numbers 6g+1 ..
// 6g+6 (up to 45) in all twelve boxes; the first page marks one draw day and all three
// Jokers, the second both draw days and no Joker, so that every day and Joker box is
// crossed too.
std::vector<ReportPage> everyBoxCrossed(const SlipPrinting& paper, int top, int left,
                                        const std::string& picture) {
  std::vector<ReportPage> pages;
  for (int group = 0; group < 8; ++group) {
    TipGrid tips;
    for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
      for (int index = 1; index <= 6 && 6 * group + index <= 45; ++index) {
        tips.setText(tip, index, std::to_string(6 * group + index));
      }
    }
    SlipSettingsDialog settings;
    settings.showPicture.checked = true;
    settings.sunday.checked = true;
    settings.wednesday.checked = group == 1;
    settings.joker1.checked = settings.joker2.checked = settings.joker3.checked = group == 0;
    pages.push_back(slipPage(tips, top, left, settings, paper, picture));
  }
  return pages;
}

SlipPrinting paperOf(int format) {
  const PaperFormat& paper = kPaperFormats[static_cast<std::size_t>(format)];
  SlipPrinting size;
  size.paperFormat = format;
  size.landscape = paper.landscape;
  size.sheetWidthMm = paper.landscape ? paper.heightMm : paper.widthMm;
  size.sheetHeightMm = paper.landscape ? paper.widthMm : paper.heightMm;
  return size;
}

// How far the cross of the item at (x, y) stands from the centre of its box, in
// millimetres across and down, in pictures of the page at `dotsPerInch`: the cross is the
// black ink near the item in `crosses`, the box the region around the cross's centre that
// the red lines of `boxes` enclose (both may be the same picture). Empty, with the reason
// in `why`, when either is not there.
std::optional<QPointF> crossToBox(const QImage& crosses, const QImage& boxes, double dotsPerInch,
                                  double x, double y, QString& why) {
  const double pixelsPerUnit = dotsPerInch / kReportUnitsPerInch;
  const auto ink = [](QRgb pixel) {
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 110;
  };
  // The lines are a strong red; the numbers in the boxes a pale one.
  const auto line = [](QRgb pixel) {
    return qRed(pixel) - qGreen(pixel) > 70 && qRed(pixel) - qBlue(pixel) > 70;
  };
  // The ink within 6 units of where a cross's centre falls in its item; the neighbours'
  // crosses stand 15 units away.
  const QPointF expected((x + 4) * pixelsPerUnit, (y + 8) * pixelsPerUnit);
  const int reach = qRound(6 * pixelsPerUnit);
  QRect inkBox;
  for (int py = qRound(expected.y()) - reach; py <= qRound(expected.y()) + reach; ++py) {
    for (int px = qRound(expected.x()) - reach; px <= qRound(expected.x()) + reach; ++px) {
      if (crosses.rect().contains(px, py) && ink(crosses.pixel(px, py))) {
        inkBox = inkBox.united(QRect(px, py, 1, 1));
      }
    }
  }
  if (inkBox.isEmpty()) {
    why = "no cross";
    return std::nullopt;
  }
  const QPointF cross = QRectF(inkBox).center();
  // The box: every pixel reached from the cross's centre without crossing a red line, at
  // most 12 units away (a box is 11 x 13 units).
  const QPoint start = cross.toPoint();
  const int limit = qRound(12 * pixelsPerUnit);
  QRect inside(start, QSize(1, 1));
  std::vector<QPoint> open{start};
  QSet<std::pair<int, int>> seen{{start.x(), start.y()}};
  while (!open.empty()) {
    const QPoint at = open.back();
    open.pop_back();
    if (std::abs(at.x() - start.x()) > limit || std::abs(at.y() - start.y()) > limit) {
      why = "no box around the cross";
      return std::nullopt;
    }
    inside = inside.united(QRect(at, QSize(1, 1)));
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint next = at + step;
      if (!boxes.rect().contains(next) || seen.contains({next.x(), next.y()}) ||
          line(boxes.pixel(next))) {
        continue;
      }
      seen.insert({next.x(), next.y()});
      open.push_back(next);
    }
  }
  return (cross - QRectF(inside).center()) / dotsPerInch * 25.4;
}

// The page as the preview paints it, at `dotsPerInch`.
QImage painted(const ReportPage& page, double dotsPerInch) {
  const double pixelsPerMm = dotsPerInch / 25.4;
  QImage image(qRound(page.widthMm() * pixelsPerMm), qRound(page.heightMm() * pixelsPerMm),
               QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(pixelsPerMm * 1000));
  image.setDotsPerMeterY(qRound(pixelsPerMm * 1000));
  image.fill(Qt::white);
  QPainter painter(&image);
  paintReportPage(painter, page, dotsPerInch);
  return image;
}

// The pages as printed into one PDF (as writeReportPdf prints one) and read back by
// poppler's pdftoppm at `dotsPerInch`, from the top down to a little below the lowest
// cross.
std::vector<QImage> printed(const std::vector<ReportPage>& pages, double dotsPerInch,
                            const QString& folder) {
  const QString pdf = folder + "/pages.pdf";
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    setUpPrinter(printer, pages.front());
    QPainter painter(&printer);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) printer.newPage();
      paintReportPage(painter, pages[i], printer.resolution());
    }
  }
  double lowest = 0;
  for (const ReportPage& page : pages) {
    for (const ReportText& text : page.texts) lowest = std::max(lowest, text.y + 20);
  }
  const double pixelsPerUnit = dotsPerInch / kReportUnitsPerInch;
  const ReportPage& page = pages.front();
  const int width = qRound(page.widthMm() / 25.4 * dotsPerInch);
  const int height =
      std::min(qRound(page.heightMm() / 25.4 * dotsPerInch), qRound(lowest * pixelsPerUnit));
  QProcess pdftoppm;
  pdftoppm.start("pdftoppm", {"-r", QString::number(dotsPerInch), "-x", "0", "-y", "0", "-W",
                              QString::number(width), "-H", QString::number(height), "-png", pdf,
                              folder + "/page"});
  pdftoppm.waitForFinished(60000);
  std::vector<QImage> images;
  for (std::size_t i = 1; i <= pages.size(); ++i) {
    images.emplace_back(folder + QString("/page-%1.png").arg(i));
  }
  return images;
}

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

 private slots:
  void theSlipPdfHasItsPageSizeAndTheCrossesWhereTheLayoutPutsThem() {
    testing::TempDir dir;
    TipGrid tips;
    for (int index = 1; index <= 6; ++index) tips.setText(1, index, std::to_string(index * 7 - 6));
    for (int index = 1; index <= 6; ++index) tips.setText(2, index, std::to_string(index + 39));
    SlipSettingsDialog settings;
    settings.sunday.checked = true;
    settings.joker1.checked = true;
    struct Case {
      int format;
      double widthPt, heightPt;
    };
    for (const Case& c : {Case{0, 595.3, 841.9}, Case{1, 841.9, 595.3}, Case{3, 453.5, 340.2}}) {
      const PaperFormat& paper = kPaperFormats[static_cast<std::size_t>(c.format)];
      SlipPrinting size;
      size.landscape = paper.landscape;
      size.sheetWidthMm = paper.landscape ? paper.heightMm : paper.widthMm;
      size.sheetHeightMm = paper.landscape ? paper.widthMm : paper.heightMm;
      const ReportPage page = slipPage(tips, 84, 29, settings, size, "");
      const QString path = QString::fromStdString(dir.file("slip.pdf"));
      writeReportPdf(page, path);
      const PdfText pdf = readPdf(path);
      QVERIFY2(std::abs(pdf.width - c.widthPt) < 1 && std::abs(pdf.height - c.heightPt) < 1,
               qPrintable(QString("%1 x %2").arg(pdf.width).arg(pdf.height)));
      // Every cross of the page, and no other.
      QCOMPARE(static_cast<int>(pdf.words.size()), static_cast<int>(page.texts.size()));
      for (const ReportText& cross : page.texts) {
        QVERIFY2(crossAt(pdf, cross.x, cross.y), cross.name.c_str());
      }
    }
    // The corner numbers of the table: 1 of tip 1 at 7.7 mm, 22.2 mm from the edges.
    QVERIFY(crossAt(readPdf(QString::fromStdString(dir.file("slip.pdf"))), 29, 84));
  }

  // Every cross stands centred in its box of the slip picture: the 45 numbers of all
  // twelve boxes, the day and the Joker boxes, on every paper format, at the offsets 0/0
  // and at the defaults, in the page as the preview paints it and as the PDF prints it.
  void everyCrossStandsCentredInItsBoxOfThePicture() {
    const std::string picture = std::string(LOTTO_RUNTIME_DIR) + "/schein.jpg";
    QVERIFY(QFile::exists(QString::fromStdString(picture)));
    testing::TempDir dir;
    constexpr double kDotsPerInch = 200;
    double largest = 0;
    QPointF sum;
    int count = 0;
    for (int format = 0; format < static_cast<int>(kPaperFormats.size()); ++format) {
      for (const auto& [top, left] : {std::pair{0, 0}, std::pair{84, 29}}) {
        const std::vector<ReportPage> pages = everyBoxCrossed(paperOf(format), top, left, picture);
        // On paper: the picture on a page of its own and the crosses on theirs, so that
        // poppler draws the picture once.
        std::vector<ReportPage> toPrint{pages.front()};
        toPrint.front().texts.clear();
        for (ReportPage page : pages) {
          page.picture.reset();
          toPrint.push_back(page);
        }
        const std::vector<QImage> onPaper =
            printed(toPrint, kDotsPerInch, QString::fromStdString(dir.path()));
        QCOMPARE(onPaper.size(), toPrint.size());
        QSet<QString> crossed;
        for (std::size_t i = 0; i < pages.size(); ++i) {
          const QImage preview = painted(pages[i], kDotsPerInch);
          const std::tuple<const char*, const QImage&, const QImage&> views[] = {
              {"Vorschau", preview, preview}, {"PDF", onPaper[i + 1], onPaper[0]}};
          for (const auto& [where, crosses, boxes] : views) {
            QVERIFY(!crosses.isNull() && !boxes.isNull());
            for (const ReportText& cross : pages[i].texts) {
              QString why;
              const std::optional<QPointF> offset =
                  crossToBox(crosses, boxes, kDotsPerInch, cross.x, cross.y, why);
              const QString place = QString("%1, %2 at %3/%4: %5")
                                        .arg(kPaperFormats[static_cast<std::size_t>(format)].entry)
                                        .arg(where)
                                        .arg(top)
                                        .arg(left)
                                        .arg(QString::fromStdString(cross.name));
              QVERIFY2(offset.has_value(), qPrintable(place + ": " + why));
              const double distance = std::hypot(offset->x(), offset->y());
              QVERIFY2(distance <= 0.5, qPrintable(place + QString(": %1 mm").arg(distance)));
              largest = std::max(largest, distance);
              sum += *offset;
              ++count;
              crossed.insert(QString::fromStdString(cross.name));
            }
          }
        }
        // Every number of every box, both day boxes and the four Joker boxes.
        QCOMPARE(crossed.size(), 12 * 45 + 6);
        for (const char* name :
             {"Tipp 1: 1", "Tipp 12: 45", "Samstag", "Mittwoch", "Joker3", "Spiel77Nein"}) {
          QVERIFY2(crossed.contains(name), name);
        }
      }
    }
    qInfo(
        "%d crosses, the farthest %.3f mm from its box's centre, on average %.3f mm across "
        "and %.3f mm down",
        count, largest, sum.x() / count, sum.y() / count);
  }

  void aSlipFromTheWindowShowsInThePreviewAndSavesAsPdf() {
    testing::TempDir dir;
    writeDrawFile(dir.file(kDrawFileName), testing::realHistory());
    QtUserInteraction interaction;
    registerDialogViews(interaction);
    const std::string pdfPath = dir.file("Lottoschein.pdf");
    interaction.scriptBoxes([&pdfPath](const QtUserInteraction::Box& box) {
      if (box.kind == QtUserInteraction::Box::Kind::SaveFile) {
        return QtUserInteraction::Answer(true, pdfPath);
      }
      return QtUserInteraction::Answer(true);
    });
    QtReportPreview report(interaction);
    testing::FakeServices fakes;
    fakes.uiInUse = &interaction;
    fakes.reportInUse = &report;
    fakes.clock.todayValue = dayNumber(2026, 12, 11);
    MainWindow form(fakes.services(), dir.file("kalkuat"));
    MainWindowView view(form, interaction);
    report.setParent(&view);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The program's own slip picture beside it.
    QVERIFY(QFile::copy(QString(LOTTO_RUNTIME_DIR) + "/schein.jpg",
                        QString::fromStdString(dir.file("schein.jpg"))));
    const char* const rows[3][6] = {{"1", "8", "15", "22", "29", "36"},
                                    {"2", "9", "16", "23", "30", "37"},
                                    {"3", "10", "17", "24", "31", "38"}};
    for (int tip = 1; tip <= 3; ++tip) {
      for (int index = 1; index <= 6; ++index)
        form.setTipField(tip, index, rows[tip - 1][index - 1]);
    }
    view.syncFromModel();

    QString cost;
    bool previewShown = false;
    QTimer::singleShot(0, [&] {
      auto* settings = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(settings != nullptr);
      cost = settings->findChild<QLabel*>("cost")->text();
      settings->findChild<QCheckBox*>("showPicture")->setChecked(true);  // the slip picture
      QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        QVERIFY(preview != nullptr);
        previewShown = true;
        preview->findChild<QAction*>(QtReportPreview::kSavePdfAction)->trigger();
        preview->reject();
      });
      settings->findChild<QPushButton*>("okButton")->click();
    });
    QTest::mouseClick(view.findChild<QAbstractButton*>("slipButton"), Qt::LeftButton);
    QVERIFY(previewShown);
    QCOMPARE(cost, QString("3,60 €"));  // three tips, Sunday (the dialog opened on a Friday)
    const PdfText pdf = readPdf(QString::fromStdString(pdfPath));
    QVERIFY(std::abs(pdf.width - 595.3) < 1 && std::abs(pdf.height - 841.9) < 1);
    QVERIFY(crossAt(pdf, 29, 84));                 // 1 of tip 1
    QVERIFY(crossAt(pdf, 29 + 30, 204 + 15));      // 9 of tip 2 in box 1
    QVERIFY(crossAt(pdf, 29 + 87 + 45, 84 + 15));  // 10 of tip 3 in box 2
    QVERIFY(!crossAt(pdf, 29 + 87 + 30, 84 + 15));
    QCOMPARE(imagesIn(QString::fromStdString(pdfPath)), 1);  // the crosses over the picture
  }
};

}  // namespace lotto

QTEST_MAIN(lotto::PrintTest)
#include "print_test.moc"
