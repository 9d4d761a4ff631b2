// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// A window written as data: its kind, its size and its controls, read top to bottom like the
// window itself. Positions and sizes are in twips, 15 to a logical pixel.

// The controls of the fixed forms. (A window with lists, tabs or pictures of the record is laid
// out by Qt's layouts and builds them itself.)
enum class ControlKind { Frame, Option, Button, Label, TextBox, Picture, Line };
enum class Align { Left, Right, Center };

struct ControlRow
{
    ControlKind kind;
    QString name;
    QString caption;
    QString container; // the frame it sits in; empty for the form itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double pointSize = 0; // 0: the toolkit's own size
    bool bold = false;
    Align align = Align::Left;
    bool on = false; // an option that is on at start
};

enum class Border { FixedDialog, FixedSingle, Sizable, None };

struct FormDesign
{
    QString name;
    QString caption;
    // Of the client area, twips. A window laid out by Qt's layouts builds its controls itself, so
    // its table holds none: its size is 0, the size its layouts give it, or for a sizable one the
    // size it opens at.
    int width = 0;
    int height = 0;
    Border border = Border::FixedDialog;
    bool controlBox = false; // the close box
    bool inTaskBar = true;
    std::vector<ControlRow> controls;
    std::vector<QString> tabOrder;
    QString defaultButton; // pressed by Enter
    QString cancelButton;  // pressed by Esc
};

constexpr int twipsPerPixel = 15;

int pixelsFromTwips(int twips);
