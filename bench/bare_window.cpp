// The reference for the program's start-up: a bare Qt window with the same
// widgets, laid out the same way, and an empty white picture.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Curvas de Hilbert");
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    window.setFont(font);
    window.menuBar()->addMenu("File")->addAction("Exit", &window, &QWidget::close);

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    auto* client = new QWidget;
    auto* picture = new QWidget(client);
    picture->setGeometry(0, 0, 512, 512);
    picture->setAutoFillBackground(true);
    picture->setPalette(QPalette(Qt::white));
    auto* label = new QLabel("Level", client);
    label->setGeometry(0, 512, 73, 25);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* edit = new QLineEdit("1", client);
    edit->setGeometry(72, 512, 73, 25);
    auto* bar = new QScrollBar(Qt::Horizontal, client);
    bar->setGeometry(144, 512, 369, 25);
    bar->setRange(1, 9);
    bar->setPageStep(1);
    client->resize(513, 537);
    scroller->setWidget(client);
    window.setCentralWidget(scroller);

    window.move(320, 129);
    window.resize(526, 552 + window.menuBar()->sizeHint().height());
    window.show();
    edit->setFocus();
    edit->selectAll();
    return application.exec();
}
