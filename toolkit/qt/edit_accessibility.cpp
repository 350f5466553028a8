#include "toolkit/qt/edit_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The edit box as assistive technology sees it: what Qt's own interface for a
// line edit offers, except that Qt 6.4's word and sentence at the offset just
// past the text never returns; there the last word or sentence is the answer,
// as the line and the paragraph are at that offset.
class EditAccessibility : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit EditAccessibility(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit().isReadOnly();
        state.readOnly = Edit().isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Edit().text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) Edit().setText(text);
        else QAccessibleWidget::setText(kind, text);
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Edit().hasSelectedText()) return;
        *startOffset = Edit().selectionStart();
        *endOffset = Edit().selectionEnd();
    }
    int selectionCount() const override { return Edit().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Edit().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) Edit().setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit().cursorPosition(); }
    void setCursorPosition(int position) override { Edit().setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) return {};
        return Edit().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit().text().size()); }
    // A line edit does not tell where its characters stand.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override { return Edit().cursorPositionAt(Edit().mapFromGlobal(point)); }
    void scrollToSubstring(int, int endIndex) override { Edit().setCursorPosition(endIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        const int length = characterCount();
        if (offset == -2) offset = cursorPosition();
        if (offset == -1) offset = length;
        const bool itemEndingThere =
            boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary;
        if (offset == length && length > 0 && itemEndingThere) offset = length - 1;
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (offset == -2) offset = cursorPosition();
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (offset == -2) offset = cursorPosition();
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override {
        Edit().setText(Edit().text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        Edit().setText(Edit().text().insert(offset, text));
        Edit().setCursorPosition(offset + static_cast<int>(text.size()));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Edit().setText(Edit().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit& Edit() const { return *static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* AccessibilityOf(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit ? new EditAccessibility(edit) : nullptr;
}

}  // namespace

void InstallEditAccessibility() {
    static const bool installed = (QAccessible::installFactory(&AccessibilityOf), true);
    (void)installed;
}
