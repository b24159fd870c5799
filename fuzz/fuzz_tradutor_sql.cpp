// Input: the statement's database name on the first line, the local SQL text after it.
// Properties: the translator returns or raises EBancoDados, nothing else; translating the same
// text twice gives the same result; the session's cached translation (first and second time)
// equals the direct one, and raises exactly when the direct one does.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "uEBancoDados.h"
#include "uSessao.h"
#include "uTradutorSql.h"

namespace {

std::optional<TTraducaoSql> Direta(const QString& sql, const QString& alias) {
  try {
    return TTradutorSql::Traduz(sql, alias);
  } catch (const EBancoDados&) {
    return std::nullopt;
  }
}

std::optional<TTraducaoSql> PelaSessao(TSessao& sessao, const QString& sql, const QString& alias) {
  try {
    return sessao.Traduz(sql, alias);
  } catch (const EBancoDados&) {
    return std::nullopt;
  }
}

bool Iguais(const std::optional<TTraducaoSql>& a, const std::optional<TTraducaoSql>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (a->Texto != b->Texto || a->Parametros != b->Parametros || a->Selecao != b->Selecao ||
      a->Tabelas.size() != b->Tabelas.size())
    return false;
  for (std::size_t i = 0; i < a->Tabelas.size(); ++i)
    if (a->Tabelas[i].Alias != b->Tabelas[i].Alias || a->Tabelas[i].Base != b->Tabelas[i].Base) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const QString texto =
      QString::fromUtf8(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  const qsizetype quebra = texto.indexOf(u'\n');
  const QString alias = quebra < 0 ? QString() : texto.left(quebra);
  const QString sql = quebra < 0 ? texto : texto.mid(quebra + 1);

  const auto primeira = Direta(sql, alias);
  if (!Iguais(primeira, Direta(sql, alias))) std::abort();
  // a new session per input: its cache holds only this text's shape
  TSessao sessao([]() -> std::unique_ptr<TConexaoBanco> { return nullptr; });
  if (!Iguais(primeira, PelaSessao(sessao, sql, alias))) std::abort();
  if (!Iguais(primeira, PelaSessao(sessao, sql, alias))) std::abort();  // from the cache
  return 0;
}
