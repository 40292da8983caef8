#pragma once

#include <QString>

namespace prism {

// Who holds the rights to the program and how to reach them, as shown in the
// about box. The home page has a displayed form and an address to open.
struct AboutContact {
  QString rightsHolder;
  QString street;
  QString town;
  QString phone;
  QString email;
  QString homepageText;
  QString homepageUrl;
};

// The contact this build was configured with.
AboutContact DeployedContact();

}  // namespace prism
