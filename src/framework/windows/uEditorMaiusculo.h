#pragma once

class QLineEdit;
class QWidget;

// A text field for codes and names, which the store keeps in upper case: it shows what is typed in
// upper case while it is typed, and takes at most `tamanho` characters.
QLineEdit* EditorMaiusculo(QWidget* pai, int tamanho);
