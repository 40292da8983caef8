#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include "aboutcontact.h"

namespace prism {

// Holds the settings of a program's about box and shows it on request; the
// window itself lives only while it is shown.
class TInfoBoxDlg : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString ProgramName MEMBER ProgramName)
  Q_PROPERTY(QString Version MEMBER Version)
  Q_PROPERTY(int Left MEMBER Left)
  Q_PROPERTY(int Top MEMBER Top)

 public:
  using QObject::QObject;

  QString ProgramName;
  QString Version;
  int Left = 0;  // screen position of the window's outer top-left corner; may be negative
  int Top = 0;
  AboutContact Contact = DeployedContact();

  // Shows the about box modally at (Left, Top) and returns once it is closed.
  void ShowInfoBox();
  // The same with its outer top-left corner at `corner`, which it keeps.
  void ShowInfoBoxAt(QPoint corner) {
    Left = corner.x();
    Top = corner.y();
    ShowInfoBox();
  }
};

}  // namespace prism
