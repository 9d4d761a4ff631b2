#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows installer with wixl (Debian's wixl) from numbrio.wxs and the files beside it.
# Every build has a product code of its own; the upgrade code, shared by every build of every
# version, finds the installed Numbrio that a new one replaces.
# Usage: build-msi.sh STAGE OUTPUT.msi VERSION
#   STAGE: a folder holding numbrio.wxs, numbrio.exe, numbrio.ico and LICENSE.txt
set -euo pipefail
stage=$1
msi=$(realpath -m "$2")
version=$3
upgrade_code='{0480FFCC-5361-4B6F-B69A-D965A5CD2675}'

# wixl takes the files it packs by names relative to the .wxs.
(cd "$stage" && wixl --arch x64 --output "$msi" --define Version="$version" --define UpgradeCode="$upgrade_code" \
    --define Program=numbrio.exe --define Icon=numbrio.ico --define Licence=LICENSE.txt numbrio.wxs)

# A rebuild of the same version replaces the installed one too, rather than being listed beside
# it. Debian 12's wixl (msitools 0.101) ignores MajorUpgrade's AllowSameVersionUpgrades, so the
# upgrade row is written again with its own version included: migrate features (1) + maximum
# version inclusive (512). A wixl that honours the attribute has written the same row already.
msibuild "$msi" \
    -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'" \
    -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`)
        VALUES ('$upgrade_code', '$version', 513, 'WIX_UPGRADE_DETECTED')"

# The class folder's registry value is written only when a folder is given (wixl 0.101 takes no
# component condition), and CLASSFOLDER is passed on from a standard user's elevated install to
# the part of the installer that writes it (wixl takes no Secure property either).
msibuild "$msi" \
    -q "UPDATE \`Component\` SET \`Condition\` = 'CLASSFOLDER' WHERE \`Component\` = 'ClassFolder'" \
    -q "UPDATE \`Property\` SET \`Value\` = 'WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;CLASSFOLDER'
        WHERE \`Property\` = 'SecureCustomProperties'"
