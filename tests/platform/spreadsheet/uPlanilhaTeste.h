#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "uCelula.h"

// Files the spreadsheet tests make and look into.
namespace PlanilhaTeste {

using TPartes = std::vector<std::pair<QString, QByteArray>>;

// A zip file holding the given parts, as a spreadsheet program would pack them.
void GravaZip(const QString& caminho, const TPartes& partes);

// One part of a zip file, as it is stored there.
QByteArray Parte(const QString& caminho, const QString& parte);

QByteArray LeArquivo(const QString& caminho);
void GravaArquivo(const QString& caminho, const QByteArray& dados);

// A row without its empty cells at the end, as a reader gives it back.
std::vector<TCelula> SemVaziasNoFim(std::vector<TCelula> linha);

}  // namespace PlanilhaTeste

// Cells and texts in the failures as a person reads them.
inline void PrintTo(const TCelula& celula, std::ostream* saida) {
  *saida << celula.Descricao().toStdString();
}
inline void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}
