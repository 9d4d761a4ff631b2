// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractItemView;

// Tells a screen reader which cell of a table or list is current when the view gains the focus.
// Qt announces the current cell only when it changes, so a reader that Tabs into a view hears
// the view's name and not where in it the arrow keys will start.
class CurrentItemVoice final : public QObject
{
public:
    // Lives as long as the view, whose focus it watches.
    explicit CurrentItemVoice(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce();

    QAbstractItemView* m_view;
};
