// The floor the start-up benchmark measures the program against: a bare frameless 224x224 Qt
// Widgets window that paints one rectangle, built with the program's own Qt and flags. With
// --text it also writes one line, the floor of a window that shows any text: the fonts' setup.

#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 public:
  explicit BareWindow(bool text) : QWidget(nullptr, Qt::FramelessWindowHint), m_text(text) {
    resize(224, 224);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::darkGray);
    if (m_text) painter.drawText(rect(), Qt::AlignCenter, "00:00:00,000");
  }

 private:
  bool m_text;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window(QApplication::arguments().contains("--text"));
  window.show();
  return QApplication::exec();
}
