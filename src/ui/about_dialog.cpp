#include "ui/about_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "core/look/contrast.h"
#include "widgets/click_watcher.h"
#include "widgets/color_value.h"
#include "widgets/picture_for_ratio.h"
#include "widgets/place.h"

namespace kronvik {
namespace {

constexpr QSize kClientSize(199, 252);
constexpr int kBoxPointSize = 8;
constexpr int kTitlePointSize = 12;
constexpr int kWebPointSize = 10;
constexpr int kIconSize = 32;
constexpr char kPicture[] = ":/art/about.png";

QFrame* AddFrame(QWidget* parent, const char* name, QFrame::Shape shape, QFrame::Shadow shadow,
                 int line_width, const QRect& place) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(shape);
  frame->setFrameShadow(shadow);
  frame->setLineWidth(line_width);
  frame->setGeometry(place);
  return frame;
}

// A place without a size lets the label take the size of its text.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  QLabel* label = CreateLabel(parent, name, text, Qt::AlignLeft | Qt::AlignTop);
  if (place.isEmpty()) {
    PlaceSizedToText(label, {place.left(), place.top()});
  } else {
    label->setGeometry(place);
  }
  return label;
}

void OpenOnDesktop(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace

AboutDialog::AboutDialog(QWidget* owner)
    : AboutDialog(AboutDetails::FromBuild(), QApplication::windowIcon(), OpenOnDesktop, owner) {}

AboutDialog::AboutDialog(const AboutDetails& details, const QIcon& icon, UrlOpener open_url,
                         QWidget* owner)
    // A utility window: window managers (openbox among them) offer a dialog minimising and full
    // screen whatever its hints say, a utility window neither.
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_details(details),
      m_open_url(std::move(open_url)) {
  setObjectName("AboutDialog");
  setWindowTitle(tr("About"));
  setFixedSize(kClientSize);
  QFont box_font = font();
  box_font.setPointSize(kBoxPointSize);
  setFont(box_font);
  BuildControls(icon);
  connect(this, &QDialog::finished, this, &AboutDialog::Closed);
}

void AboutDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized())
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void AboutDialog::BuildControls(const QIcon& icon) {
  QFrame* icon_frame =
      AddFrame(this, "IconFrame", QFrame::Panel, QFrame::Raised, 1, QRect(30, 2, 36, 36));
  AddLabel(icon_frame, "Icon", QString(), QRect(1, 1, kIconSize, kIconSize))
      ->setPixmap(icon.pixmap(kIconSize, kIconSize));

  // The program's name, never translated.
  QLabel* title = AddLabel(this, "Title", "Kronvik", QRect(80, 2, 90, 20));
  QFont title_font = title->font();
  title_font.setBold(true);
  title_font.setPointSize(kTitlePointSize);
  title->setFont(title_font);
  title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  AddLabel(this, "Version", tr("Version %1").arg(m_details.version), QRect(96, 24, 0, 0));

  QFrame* picture_frame =
      AddFrame(this, "Picture", QFrame::Panel, QFrame::Sunken, 4, QRect(8, 40, 182, 114));
  // Without the picture the place stays empty.
  AddLabel(picture_frame, "PictureImage", QString(), QRect(4, 4, 173, 105))
      ->setPixmap(QPixmap::fromImage(PictureForRatio(kPicture, devicePixelRatioF())));

  const bool has_mail = !m_details.mail.isEmpty();
  QLabel* makers = AddLabel(this, "Makers", m_details.makers, QRect(16, 160, 56, 26));
  makers->setVisible(!m_details.makers.isEmpty());
  QLabel* mail =
      AddLabel(this, "Mail", tr("E-mail") + '\n' + m_details.mail, QRect(96, 160, 95, 26));
  QLabel* mail_icon = AddLabel(this, "MailIcon", QString(), QRect(24, 168, 0, 0));
  QFont underlined = mail_icon->font();
  underlined.setUnderline(true);
  mail_icon->setFont(underlined);
  // Without a caption it keeps the size of a space: a small spot that can still be clicked.
  mail_icon->resize(mail_icon->fontMetrics().size(0, " "));
  // The spot has no caption: a screen reader reads what it does.
  mail_icon->setAccessibleName(tr("Write to the makers"));
  for (QLabel* label : {mail, mail_icon}) label->setVisible(has_mail);
  if (has_mail) {
    for (QLabel* label : {makers, mail, mail_icon}) MakeLink(label, &AboutDialog::MailMakers);
  }

  AddFrame(this, "Divider", QFrame::HLine, QFrame::Sunken, 1, QRect(8, 192, 185, 3));

  const bool has_web = !m_details.web.isEmpty();
  // Without a web address the label opens the help.
  QLabel* web =
      AddLabel(this, "Web", has_web ? m_details.web : tr("Kronvik Help"), QRect(24, 200, 141, 16));
  QFont web_font = web->font();
  web_font.setPointSize(kWebPointSize);
  web_font.setUnderline(true);
  web->setFont(web_font);
  web->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  MakeLink(web, &AboutDialog::OpenWebsite);

  m_ok = new QPushButton(tr("OK"), this);
  m_ok->setObjectName("OkButton");
  m_ok->setGeometry(64, 224, 65, 25);
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::MakeLink(QLabel* label, void (AboutDialog::*open)()) {
  // Not a rich-text link: the labels keep their plain captions, and the caption-less mail
  // spot has no text to hold one. Coloured as the desktop colours its links, made lighter or
  // darker where that colour is hard to read on the box.
  QPalette palette = label->palette();
  const uint32_t link =
      ReadableInk(ToColorValue(palette.color(QPalette::Link)),
                  ToColorValue(palette.color(QPalette::Window)), kReadableTextContrast);
  palette.setColor(QPalette::WindowText, ToQColor(link));
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  connect(new ClickWatcher(label), &ClickWatcher::Clicked, this, open);
}

void AboutDialog::MailMakers() { m_open_url(QUrl("mailto:" + m_details.mail)); }

void AboutDialog::OpenWebsite() {
  if (m_details.web.isEmpty()) {
    accept();
    emit HelpRequested();
    return;
  }
  // An address written without a scheme ("www.example.org") is a web address all the same.
  m_open_url(QUrl::fromUserInput(m_details.web));
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
  // The OK button is also the cancel button: Esc closes the box with OK.
  if (event->matches(QKeySequence::Cancel)) {
    m_ok->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kronvik
