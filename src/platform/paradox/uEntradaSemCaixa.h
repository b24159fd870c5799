#pragma once
#include <QString>

// The entry of `diretorio` named `nome` in any case of its letters ("TBPRITE.DB", "tbprite.db"), as
// the suite's files come from Windows; empty when there is none.
QString EntradaSemCaixa(const QString& diretorio, const QString& nome);
