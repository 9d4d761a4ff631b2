// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button whose caption wraps onto a second line when one line is too narrow for it,
// as "Enter Answer" must at its size. Its text stays the caption as given.
class CaptionButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

    bool captionFitsOnOneLine() const;
    // On one line or wrapped, within the button's face.
    bool captionShowsWhole() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionRect() const;
};
