/*
 * Checks the about box that TInfoBoxDlg shows: its texts, look and fixed size, where it appears,
 * which keys close it and where its links lead, plus the OK button's tick at several screen
 * ratios. Most tests go through ShowAndInspect, which queues a zero-delay timer before the modal
 * ShowInfoBox call. The inspecting code therefore runs inside the dialog's own event loop and
 * closes the box at the end. UrlCatcher takes over the https and mailto handlers for one test, so
 * link clicks are recorded and the test process never opens anything.
 */
#include "shared/dialogs/infobox.h"
#include "shared/dialogs/infoboxdlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "enter_presses.h"
#include "shared/dialogs/okglyph.h"
#include "shared/graphics/pictures.h"

#include <functional>

namespace prism {
namespace {

// Stands in for the desktop's browser and mail program.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  UrlCatcher() {
    // QDesktopServices::openUrl calls the slot named here, Open, for each https or mailto URL
    // while the catcher is registered.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open");
  }
  ~UrlCatcher() override {
    // Unsetting hands both schemes back to the desktop, so only the test that made the catcher
    // sees its URLs.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
  }
  // Holds the URLs in the order they were opened; the link test checks that order.
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

// Each field holds a distinct value, so each label check can tell which field went where. The last
// field is the link target, which differs from the homepage text that is displayed.
AboutContact TestContact() {
  return AboutContact{QStringLiteral("© Testhalter"), QStringLiteral("Teststraße 5"), QStringLiteral("99999 Testdorf"),
                      QStringLiteral("0123 456"),     QStringLiteral("post@example.net"),
                      QStringLiteral("www.example.net"), QStringLiteral("https://www.example.net/start")};
}

// Runs ShowInfoBox and hands the open box to `inspect`, which must close it.
QPointer<TInfoBox> ShowAndInspect(TInfoBoxDlg& dlg, const std::function<void(TInfoBox&)>& inspect) {
  // QPointer clears itself when the box is deleted, so the caller can tell whether the box
  // outlived ShowInfoBox.
  QPointer<TInfoBox> seen;
  // The zero-delay timer fires only after ShowInfoBox has entered its modal loop, when the box is
  // the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<TInfoBox*>(QApplication::activeModalWidget());
    seen = box;
    if (!box) return;
    inspect(*box);
    // Closes the box if `inspect` left it open, so ShowInfoBox returns and the test does not stay
    // in the modal loop.
    if (box->isVisible()) box->OKButton()->click();
  });
  dlg.ShowInfoBox();
  return seen;
}

// Shared setup for the tests that only need a box to show.
void SetUpGame(TInfoBoxDlg& dlg) {
  dlg.ProgramName = QStringLiteral("Prismatika");
  dlg.Version = QStringLiteral("1.0.2.0");
  dlg.Contact = TestContact();
}

TEST(InfoBoxTest, ShowsProgramAndContact) {
  TInfoBoxDlg dlg;
  dlg.ProgramName = QStringLiteral("Prismatika Editor");
  dlg.Version = QStringLiteral("1.0.1.0");
  dlg.Contact = TestContact();
  bool inspected = false;
  ShowAndInspect(dlg, [&](TInfoBox& box) {
    inspected = true;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Prismatika Editor - Info über ..."));
    EXPECT_EQ(box.ProgramName()->text(), QStringLiteral("Prismatika Editor"));
    EXPECT_EQ(box.Version()->text(), QStringLiteral("Version : 1.0.1.0"));
    // Labels are found by object name, so these checks also fix those names. A missing label gives
    // a marker text that fails the comparison instead of dereferencing null.
    auto label = [&](const char* name) {
      auto* found = box.findChild<QLabel*>(QString::fromLatin1(name));
      return found ? found->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(label("RightsHolder"), QStringLiteral("© Testhalter"));
    EXPECT_EQ(label("Strasse"), QStringLiteral("Teststraße 5"));
    EXPECT_EQ(label("Ort"), QStringLiteral("99999 Testdorf"));
    EXPECT_EQ(label("Telefon"), QStringLiteral("Tel. : 0123 456"));
    EXPECT_EQ(label("EMail"), QStringLiteral("EMail :"));
    EXPECT_EQ(label("EMailAdresse"), QStringLiteral("post@example.net"));
    EXPECT_EQ(label("Hompage"), QStringLiteral("Homepage :"));
    EXPECT_EQ(label("Homepageadresse"), QStringLiteral("www.example.net"));
    // A hand cursor and pure blue text mark the address label as clickable.
    EXPECT_EQ(box.EMailAdresse()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.EMailAdresse()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(box.ProgramName()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(box.ProgramName()->font().bold());
    EXPECT_EQ(box.OKButton()->text(), QStringLiteral("OK"));
    EXPECT_FALSE(box.OKButton()->icon().isNull());
    EXPECT_TRUE(box.OKButton()->isDefault());
    // Exact pixel geometry, which holds because the minimum and maximum sizes below are equal.
    EXPECT_EQ(box.OKButton()->geometry(), QRect(94, 230, 80, 25));
    EXPECT_EQ(box.minimumSize(), QSize(277, 263));
    EXPECT_EQ(box.maximumSize(), QSize(277, 263));
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
  });
  EXPECT_TRUE(inspected);
}

TEST(InfoBoxTest, PlacedAtTheGivenPositionEachTimeAndFreedAfterwards) {
  TInfoBoxDlg dlg;
  SetUpGame(dlg);
  // Negative coordinates check that Left and Top are applied unchanged, even when they are partly
  // off-screen.
  for (const QPoint where : {QPoint(210, 107), QPoint(-150, 40), QPoint(30, -20)}) {
    dlg.Left = where.x();
    dlg.Top = where.y();
    QPoint shownAt;
    const QPointer<TInfoBox> box = ShowAndInspect(dlg, [&](TInfoBox& shown) {
      shownAt = shown.pos();
      shown.move(5, 5);  // the user's drag must not carry over
    });
    EXPECT_EQ(shownAt, where);
    EXPECT_TRUE(box.isNull()) << "the box outlives its showing";
  }
}

TEST(InfoBoxTest, EnterPressesTheFocusedButton) {
  // The box is built straight from a contact and shown without a modal loop. It must be exposed
  // before the shared Enter check runs.
  TInfoBox box(TestContact());
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  testing_support::ExpectEnterPressesEachFocusedButton(&box);
}

TEST(InfoBoxTest, EnterAndEscapeCloseTheBox) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    TInfoBoxDlg dlg;
    SetUpGame(dlg);
    bool closed = false;
    ShowAndInspect(dlg, [&](TInfoBox& box) {
      QTest::keyClick(&box, key);
      // Read inside the modal loop: after it returns, ShowAndInspect would have clicked OK anyway,
      // so a later check would prove nothing.
      closed = !box.isVisible();
    });
    EXPECT_TRUE(closed);
  }
}

TEST(InfoBoxTest, LinksOpenHomepageAndMail) {
  UrlCatcher catcher;
  TInfoBoxDlg dlg;
  SetUpGame(dlg);
  ShowAndInspect(dlg, [&](TInfoBox& box) {
    // The homepage opens the contact's full link target, not the displayed text. The address opens
    // as a mailto URL, and the box stays open after both clicks.
    QTest::mouseClick(box.Homepageadresse(), Qt::LeftButton);
    QTest::mouseClick(box.EMailAdresse(), Qt::LeftButton);
    EXPECT_TRUE(box.isVisible());
  });
  ASSERT_EQ(catcher.opened.size(), 2);
  EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://www.example.net/start")));
  EXPECT_EQ(catcher.opened[1], QUrl(QStringLiteral("mailto:post@example.net")));
}

TEST(InfoBoxTest, DeployedContactIsFilled) {
  const AboutContact contact = DeployedContact();
  // Only presence and a parsable URL are checked, not the values themselves.
  EXPECT_FALSE(contact.rightsHolder.isEmpty());
  EXPECT_FALSE(contact.email.isEmpty());
  EXPECT_TRUE(QUrl(contact.homepageUrl).isValid());
}

// The OK button's tick on each screen: a picture of the screen's pixels, the
// stroke drawn at that many pixels rather than the 18-pixel tick enlarged.
TEST(OkGlyphTest, DrawnForEachRatio) {
  const QIcon icon = OkGlyph();
  const auto drawn = [&icon](double ratio) {
    // The pixmap is requested at the logical 18 by 18 size for the given ratio. Resetting the
    // ratio afterwards makes size() and pixel() count device pixels.
    QImage image = icon.pixmap(QSize(18, 18), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
  };
  const QImage single = drawn(1.0);
  ASSERT_EQ(single.size(), QSize(18, 18));
  for (const double ratio : {1.25, 1.5, 2.0, 3.0, 1.75}) {
    const QImage dense = drawn(ratio);
    const int side = ScaledLength(18, ratio);
    ASSERT_EQ(dense.size(), QSize(side, side)) << ratio;
    // A fully transparent corner means the tick is drawn on a clear background.
    EXPECT_EQ(qAlpha(dense.pixel(0, 0)), 0) << ratio;
    // The stroke's middle is solid green at every ratio.
    const QRgb middle = dense.pixel(static_cast<int>(7.0 * side / 18), static_cast<int>(14.0 * side / 18));
    // The match must be exact, so a smoothed, partly covered pixel at this spot fails.
    EXPECT_EQ(middle, qRgba(0, 128, 0, 255)) << ratio;
    // Only at the whole ratio 2 is the single-ratio picture smoothly enlarged for comparison. An
    // identical result would mean the larger tick was enlarged rather than drawn.
    if (ratio == 2.0) {
      EXPECT_NE(dense, single.scaled(36, 36, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32));
    }
  }
}

}  // namespace
}  // namespace prism

#include "infobox_test.moc"
