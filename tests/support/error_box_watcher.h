#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>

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
    void Forget() { boxes_.clear(); }

private:
    void AnswerOpenBox();

    QTimer poll_;
    std::vector<Box> boxes_;
};
