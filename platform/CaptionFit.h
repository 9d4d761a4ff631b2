// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;
class QWidget;

// Every caption shows whole in its control, whatever face the system has: in the design font
// where it fits, else in the same font made just small enough.
void fitCaption(QWidget& control, const QFont& design);

// Whether the control's caption, in its current font, shows whole.
bool captionShowsWhole(const QWidget& control);
