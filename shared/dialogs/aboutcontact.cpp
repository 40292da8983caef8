/*
 * Builds the about box's contact from the about settings' byte strings, each read as UTF-8 into
 * the field of the same position in AboutContact.
 */
#include "aboutcontact.h"

#include "aboutsettings.h"

namespace prism {

AboutContact DeployedContact() {
  return AboutContact{
      QString::fromUtf8(about::kRightsHolder), QString::fromUtf8(about::kStreet),
      QString::fromUtf8(about::kTown),         QString::fromUtf8(about::kPhone),
      QString::fromUtf8(about::kEmail),        QString::fromUtf8(about::kHomepageText),
      QString::fromUtf8(about::kHomepageUrl),
  };
}

}  // namespace prism
