/*
 * Creates a length-limited line edit that turns what the user types into upper case, keeping the
 * cursor where it was.
 */
#include "uEditorMaiusculo.h"

#include <QLineEdit>

QLineEdit* EditorMaiusculo(QWidget* pai, int tamanho) {
  auto* editor = new QLineEdit(pai);
  editor->setMaxLength(tamanho);
  // textEdited fires only on user edits, not on setText, so the rewrite does not trigger itself
  // again.
  QObject::connect(editor, &QLineEdit::textEdited, editor, [editor](const QString& texto) {
    const QString maiusculo = texto.toUpper();
    if (maiusculo == texto) return;
    const int cursor = editor->cursorPosition();
    editor->setText(maiusculo);
    editor->setCursorPosition(cursor);
  });
  return editor;
}
