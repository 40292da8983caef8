#pragma once

#include <QDialog>
#include <map>

#include "game/rules/resultwindow.h"

class QPushButton;

namespace prism {

class ImageView;
struct Pictures;

// The small window shown for every solved level: level, points, bonus and
// their sum as digit pictures. Showing it adds the bonus to the points.
class TWertform : public QDialog, public ResultView {
 public:
  TWertform(GameState& state, const Pictures& pictures, QWidget* parent);

  const QImage& PunktewertungImage() const;
  QPushButton* OKButton() const { return okButton_; }
  ImageView* Punktewertung() const { return punktewertung_; }

  // ResultView
  void MoveWindow(std::int32_t left, std::int32_t top) override;
  void ShowPunkte(std::int32_t number, std::uint16_t row) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ResultWindowRules rules_;
  QImage zahlen_;
  // The numbers drawn, by row, told to screen readers as text.
  std::map<std::uint16_t, std::int32_t> shown_;
  ImageView* punktewertung_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace prism
