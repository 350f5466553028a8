#pragma once

#include <QMessageBox>
#include <QObject>

#include <vector>

// Answers the message boxes that open while it lives: notes what each one
// showed, then presses its OK button as a user would.
class ErrorBoxWatcher : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        bool applicationModal;
    };

    ErrorBoxWatcher();

    const std::vector<Box>& Boxes() const { return boxes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QMessageBox& box);

    std::vector<Box> boxes_;
};
