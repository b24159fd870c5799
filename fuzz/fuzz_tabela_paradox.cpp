// Input: the bytes of a Paradox table (.DB), read through the reader's public entry (a file on disk).
// Properties: the reader ends in rows or in EParadox, never in a crash or a hang; it gives no more
// rows than the header counts, each with one value per field; reading the file again gives the
// same rows, or the same error.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "uEParadox.h"
#include "uTabelaParadox.h"

namespace {

const QString& Caminho() {
  static const QString caminho =
      QDir::tempPath() + QStringLiteral("/fuzz_tabela_paradox_%1.db").arg(QCoreApplication::applicationPid());
  return caminho;
}

// Every row as its values, or the error's message as the last entry.
struct TLeitura {
  std::vector<std::vector<TValorParadox>> Linhas;
  QString Erro;
};

TLeitura Le() {
  TLeitura leitura;
  try {
    TTabelaParadox tabela(Caminho());
    std::vector<TValorParadox> linha;
    while (tabela.Proximo(linha)) {
      if (linha.size() != tabela.Campos().size()) std::abort();
      leitura.Linhas.push_back(linha);
      if (static_cast<std::int64_t>(leitura.Linhas.size()) > tabela.Registros()) std::abort();
    }
  } catch (const EParadox& erro) {
    if (erro.Mensagem().isEmpty()) std::abort();
    leitura.Erro = erro.Mensagem();
  }
  return leitura;
}

// Values equal as stored: a NaN read twice is the same value.
bool Iguais(const TValorParadox& a, const TValorParadox& b) {
  if (std::holds_alternative<double>(a) && std::holds_alternative<double>(b))
    return std::memcmp(&std::get<double>(a), &std::get<double>(b), sizeof(double)) == 0;
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  {
    QFile arquivo(Caminho());
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    arquivo.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
  }
  const TLeitura primeira = Le();
  const TLeitura segunda = Le();
  if (primeira.Erro != segunda.Erro || primeira.Linhas.size() != segunda.Linhas.size()) std::abort();
  for (std::size_t i = 0; i < primeira.Linhas.size(); ++i)
    for (std::size_t j = 0; j < primeira.Linhas[i].size(); ++j)
      if (!Iguais(primeira.Linhas[i][j], segunda.Linhas[i][j])) std::abort();
  return 0;
}
