// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FormTable.h"

class QFont;
class QWidget;

// Makes a window what its table says: kind, caption, size, icon, controls, tab order and the
// control that has the focus when it opens.
void buildForm(QWidget& form, const FormDesign& design);

// The program's face at a given size: "Jester" where installed, else a clear face drawn for
// reading. A size of 0 keeps the toolkit's own size.
QFont programFont(double pointSize, bool bold);
