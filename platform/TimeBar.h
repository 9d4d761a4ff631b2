// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A bar that empties as a question's time runs out: no digits, nothing for a screen reader to
// read out on its own as it moves. The window says the time left when asked (see frmCheck).
class TimeBar final : public QWidget
{
    Q_OBJECT

public:
    explicit TimeBar(QWidget* parent = nullptr);

    // The share of the time left, from 1 (full) to 0 (empty).
    void setShare(double share);
    double share() const { return m_share; }

    QSize sizeHint() const override;

signals:
    // The bar has the focus: the time left may be said.
    void focused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    double m_share = 1;
};
