/*
 * Re-runs a window's picture composition whenever the picture ratio it needs changes.
 * FollowScreenRatio attaches a RatioFollower as the window's child, so the follower is deleted
 * along with the window. The follower remembers the ratio it last composed for. On each show or
 * screen change it asks RatioToRecompose, where 0 means nothing needs doing.
 */
#include "shared/widgets/screenratio.h"

#include <QEvent>
#include <QObject>
#include <utility>

#include "shared/graphics/pictures.h"

namespace prism {
namespace {

class RatioFollower final : public QObject {
 public:
  RatioFollower(QWidget* window, double composedFor, std::function<void(double)> recompose)
      : QObject(window), window_(window), composedFor_(composedFor), recompose_(std::move(recompose)) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)) {
      // The new ratio is stored before recompose_ runs, so repeated events for the same screen
      // stay quiet: composed for 1 and moved onto a screen needing 2, recompose gets 2, and the
      // next show finds 2 and returns 0.
      if (const double ratio = RatioToRecompose(window_, composedFor_); ratio != 0) {
        composedFor_ = ratio;
        recompose_(ratio);
      }
    }
    // Only watches, so the window still handles every event itself.
    return false;
  }

 private:
  QWidget* window_;
  double composedFor_;
  std::function<void(double)> recompose_;
};

}  // namespace

double RatioToRecompose(const QWidget* window, double composedFor) {
  const double ratio = PictureRatioFor(window->devicePixelRatio());
  return ratio == composedFor ? 0.0 : ratio;
}

void FollowScreenRatio(QWidget* window, double composedFor, std::function<void(double ratio)> recompose) {
  new RatioFollower(window, composedFor, std::move(recompose));
}

}  // namespace prism
