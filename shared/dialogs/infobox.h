#pragma once

#include <QDialog>

#include "aboutcontact.h"

class QLabel;
class QPushButton;

namespace prism {

class ClickLabel;

// The about window: program icon, name and version, the rights holder's
// address and two links. Built anew for every showing by TInfoBoxDlg.
class TInfoBox : public QDialog {
  Q_OBJECT

 public:
  explicit TInfoBox(const AboutContact& contact, QWidget* parent = nullptr);

  void SetProgram(const QString& programName, const QString& version);
  void SetIcon(const QIcon& icon);

  QLabel* ProgramName() const { return programName_; }
  QLabel* Version() const { return version_; }
  QLabel* EMailAdresse() const;
  QLabel* Homepageadresse() const;
  QPushButton* OKButton() const { return okButton_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OKButtonClick();
  void EMailAdresseClick();
  void HomepageadresseClick();

  AboutContact contact_;
  QLabel* programIcon_ = nullptr;
  QLabel* programName_ = nullptr;
  QLabel* version_ = nullptr;
  ClickLabel* eMailAdresse_ = nullptr;
  ClickLabel* homepageadresse_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace prism
