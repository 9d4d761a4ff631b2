// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmReview.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include "core/drill/Module1.h"
#include "core/review/Review.h"
#include "core/words/Wording.h"
#include "platform/CaptionButton.h"
#include "platform/FormBuilder.h"
#include "platform/FormsRuntime.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

FormDesign frmReview::design()
{
    return {u"frmReview"_s,
            u"Numbrio"_s,
            /*laid out*/ 0,
            0,
            Border::FixedDialog,
            /*controlBox*/ false,
            /*inTaskBar*/ true,
            {},
            {}, // the tab order is the order the buttons are made in
            /*defaultButton*/ u"btnReview"_s,
            /*cancelButton*/ u"btnNotNow"_s};
}

frmReview::frmReview(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , lblWelcome(new QLabel(this))
    , btnReview(new CaptionButton(tr("&Review Them"), this))
    , btnNotNow(new CaptionButton(tr("&Not Now"), this))
{
    lblWelcome->setObjectName(u"lblWelcome"_s);
    lblWelcome->setFont(programFont(14, false));
    lblWelcome->setAlignment(Qt::AlignCenter);
    lblWelcome->setWordWrap(true);
    for (QPushButton* button : {btnReview, btnNotNow}) {
        button->setFont(programFont(12, true));
        button->setAutoDefault(true);
        button->setMinimumHeight(button->fontMetrics().lineSpacing() * 2);
    }
    btnReview->setObjectName(u"btnReview"_s);
    btnNotNow->setObjectName(u"btnNotNow"_s);
    layOut();

    onClick(btnReview, &frmReview::btnReview_Click);
    onClick(btnNotNow, &frmReview::btnNotNow_Click);
}

void frmReview::layOut()
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnReview);
    buttons->addWidget(btnNotNow);
    auto* window = new QVBoxLayout(this);
    window->addWidget(lblWelcome, 1);
    window->addSpacing(lblWelcome->fontMetrics().height() / 2);
    window->addLayout(buttons);
    // A greeting in any language, at any size of type, is the window's size.
    window->setSizeConstraint(QLayout::SetFixedSize);
}

void frmReview::Form_Load()
{
    const auto facts = static_cast<long long>(m_services.state.TodaysReview.facts.size());
    const QString greeting = QString::fromStdString(m_services.wording.counted(Words::TodaysReview, facts));
    lblWelcome->setText(greeting);
    // At least about as wide as the two buttons side by side, so a short greeting keeps a calm
    // shape; on one line where it is not much longer, rather than a word left alone on a second.
    const int averageChar = lblWelcome->fontMetrics().averageCharWidth();
    lblWelcome->setMinimumWidth(
        std::clamp(lblWelcome->fontMetrics().horizontalAdvance(greeting), averageChar * 28, averageChar * 40));
    layout()->activate(); // the greeting's size, before the window is placed
    centre();
    btnReview->setFocus();
}

void frmReview::btnReview_Click()
{
    const ReviewRound& round = m_services.state.TodaysReview;
    if (round.facts.empty()) { // shown only with facts due; should nothing be, the child chooses a table
        btnNotNow_Click();
        return;
    }
    beginReview(m_services.state, round, m_services.clock.now());
    forms().show(drillScreen(m_services));
    forms().unload(this);
}

void frmReview::btnNotNow_Click()
{
    forms().show(FormNames::frmChoose);
    forms().unload(this);
}
