#!/usr/bin/env bash
# Brings the translation catalogue up to date with the texts in the code:
# new texts come in unfinished (translate them, e.g. with linguist-qt6 or in
# the file itself), texts no longer in the code go. German is the source
# language and needs no catalogue.
#
#   bash scripts/update-translations.sh [CATALOGUE.ts]
#
# Without an argument it updates translations/prismatika_en.ts; the tests run
# it into a copy to see whether the committed catalogue is current.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
catalogue=$(realpath -m "${1:-$root/translations/prismatika_en.ts}")

cd "$root"
# Translate() and TranslateUtf8() (shared/language) take a context and a text
# as QCoreApplication::translate does; the Qt-free code marks its texts with
# QT_TRANSLATE_NOOP. No line numbers, so that moving code leaves the file alone.
"$lupdate" -silent -locations none -no-obsolete -source-language de_DE -target-language en \
  -tr-function-alias translate+=Translate,translate+=TranslateUtf8 \
  -I . -extensions cpp,h core game editor shared -ts "$catalogue"
