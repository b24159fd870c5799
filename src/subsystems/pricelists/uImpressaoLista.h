#pragma once
#include <QString>

#include "uListaPrecos.h"

class QPrinter;
class TPaginacaoLista;

// A price list put on paper or into a PDF file, page by page from its layout (TPaginacaoLista).

// Writes the list as a PDF file on A4 sheets. The file appears whole or not at all: the pages go to a
// temporary file beside it that takes its name only at the end. False, with the reason in `erro` in
// the user's words, when the file cannot be written.
bool GravaPdf(const TListaPrecos& lista, const QString& caminho, QString* erro);
// The same from a layout already made (its sheet size and resolution).
bool GravaPdf(const TPaginacaoLista& paginacao, const QString& caminho, QString* erro);

// Prints the list on the printer as set up (its paper, its range of pages). False, with the reason in
// `erro`, when the printer refuses.
bool ImprimeLista(const TListaPrecos& lista, QPrinter& impressora, QString* erro);
