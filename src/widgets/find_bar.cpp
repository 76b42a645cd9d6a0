/*
 * Lays out the find bar and links its field and buttons to a TextFinder that searches the lines of
 * one TextArea. Find starts a search, and the outcome comes back through the Found and NotFound
 * signals, which select the place and set the result line. An edit of the text stops a running
 * search. The area is held by reference and not owned, so it has to outlive the bar's use of it.
 */
#include "widgets/find_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "widgets/text_area.h"

namespace kronvik {
namespace {

constexpr int kFieldMinimumCharacters = 12;

}  // namespace

FindBar::FindBar(TextArea& area, QWidget* parent)
    : QWidget(parent),
      m_area(area),
      m_field(new QLineEdit(this)),
      m_match_case(new QCheckBox(tr("Match &case"), this)),
      m_result(new QLabel(this)),
      m_finder(this) {
  setObjectName("FindBar");
  auto* label = new QLabel(tr("&Find:"), this);
  label->setBuddy(m_field);
  m_field->setObjectName("FindField");
  m_field->setAccessibleName(tr("Text to find"));
  auto* previous = new QPushButton(tr("&Previous"), this);
  previous->setObjectName("FindPrevious");
  auto* next = new QPushButton(tr("&Next"), this);
  next->setObjectName("FindNext");
  m_match_case->setObjectName("MatchCase");
  m_result->setObjectName("FindResult");
  // What the search says takes the room left and never squeezes the field.
  m_result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_field->setMinimumWidth(m_field->fontMetrics().averageCharWidth() * kFieldMinimumCharacters);
  auto* close = new QToolButton(this);
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  close->setToolTip(tr("Close the find bar"));
  close->setAccessibleName(tr("Close the find bar"));
  // The buttons leave the keyboard in the field.
  for (QWidget* button : {static_cast<QWidget*>(previous), static_cast<QWidget*>(next),
                          static_cast<QWidget*>(close)}) {
    button->setFocusPolicy(Qt::NoFocus);
  }
  // Two rows, so that the bar fits the protocol window's narrow default width.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(label, 0, 0);
  layout->addWidget(m_field, 0, 1);
  layout->addWidget(previous, 0, 2);
  layout->addWidget(next, 0, 3);
  layout->addWidget(close, 0, 4);
  auto* outcome = new QHBoxLayout;
  outcome->addWidget(m_match_case);
  outcome->addWidget(m_result, 1);
  layout->addLayout(outcome, 1, 1, 1, 4);
  layout->setColumnStretch(1, 1);
  connect(previous, &QPushButton::clicked, this, &FindBar::FindPrevious);
  connect(next, &QPushButton::clicked, this, &FindBar::FindNext);
  connect(close, &QToolButton::clicked, this, &FindBar::Close);
  // Typing clears the last outcome, which spoke of the old text to find.
  connect(m_field, &QLineEdit::textEdited, this, [this] { Say({}); });
  connect(&m_area, &TextArea::TextChanged, this, [this] {
    // Asked before Stop() ends the run: only the message of a search still under way is cleared,
    // and that of a finished one stays.
    if (m_finder.Running()) Say({});
    m_finder.Stop();
  });
  connect(&m_finder, &TextFinder::Found, this,
          [this](std::size_t from, std::size_t to, bool wrapped) {
            m_area.Select(from, to);
            if (!wrapped) return Say({});
            Say(m_forward ? tr("Continued from the start") : tr("Continued from the end"));
          });
  connect(&m_finder, &TextFinder::NotFound, this, [this] { Say(tr("Not found")); });
  hide();
}

void FindBar::Open() {
  show();
  m_field->setFocus(Qt::ShortcutFocusReason);
  m_field->selectAll();
}

void FindBar::Close() {
  // Stopped first, so that no late result selects text or writes to the hidden bar.
  m_finder.Stop();
  Say({});
  hide();
  m_area.setFocus(Qt::OtherFocusReason);
}

void FindBar::Find(bool forward) {
  if (m_field->text().isEmpty()) return Open();
  // Next starts at the selection's end and Previous at its start, so the place found last is not
  // found again at once: with 10 to 14 selected, they start at 14 and 10.
  const auto [from, to] = m_area.Selection();
  // Kept for the Found handler, which needs the direction to say which end the search went round.
  m_forward = forward;
  // Set before Start(), so that an outcome reported during that call would not be overwritten.
  Say(tr("Searching .."));
  m_finder.Start(m_area.Lines(), m_field->text(),
                 m_match_case->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive,
                 forward ? to : from, forward);
}

void FindBar::Say(const QString& result) { m_result->setText(result); }

}  // namespace kronvik
