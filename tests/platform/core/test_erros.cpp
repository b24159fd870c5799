/*
 * Checks ExecutaTratandoErros and ETabPrecos. Any thrown value, whether a program error, a
 * standard exception or a bare int, becomes exactly one message handed to the callback and a false
 * return. The technical log file set through TRegistroTecnico receives the message followed by its
 * detail, and only for errors that carry a detail.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "uETabPrecos.h"
#include "uRegistroTecnico.h"

namespace {

// The derived type inherits the constructors, so the cases show that handling also covers
// subclasses of ETabPrecos.
struct TErroDerivado : ETabPrecos {
  using ETabPrecos::ETabPrecos;
};

}  // namespace

// The message reaches a person unchanged whatever raised it; only the program's own errors carry a
// detail, and that goes to the technical log, never to the person.
TEST(ExecutaTratandoErros, UmaMensagemPorErroEODetalheSoNoRegistroTecnico) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("tabprecos.log");
  // The log file is set before the actions run and cleared afterwards, so later tests do not write
  // into this temporary file.
  TRegistroTecnico::DefineArquivo(arquivo);
  const struct {
    std::function<void()> acao;
    const char* mensagem;
  } casos[] = {
      {[] { throw TErroDerivado(QStringLiteral("Tabela não excluída"), QStringLiteral("disk I/O error")); },
       "Tabela não excluída"},
      {[] { throw TErroDerivado(std::string("Preço não gravado")); }, "Preço não gravado"},
      {[] { throw std::runtime_error("Não foi possível criar o diretório"); },
       "Não foi possível criar o diretório"},
      {[] { throw 7; }, "Erro desconhecido"},
  };
  for (const auto& c : casos) {
    QStringList vistas;
    // Every throwing case returns false. A thrown value that is not an exception gets the fixed
    // text "Erro desconhecido".
    EXPECT_FALSE(ExecutaTratandoErros(c.acao, [&](const QString& m) { vistas << m; }));
    EXPECT_EQ(vistas, QStringList{QString::fromUtf8(c.mensagem)});
  }
  QStringList vistas;
  // An action that does not throw returns true and shows nothing.
  EXPECT_TRUE(ExecutaTratandoErros([] {}, [&](const QString& m) { vistas << m; }));
  EXPECT_TRUE(vistas.isEmpty());
  TRegistroTecnico::DefineArquivo(QString());

  QFile tecnico(arquivo);
  ASSERT_TRUE(tecnico.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(tecnico.readAll());
  // The message and its detail sit on consecutive lines of the log.
  EXPECT_TRUE(texto.contains("Tabela não excluída\ndisk I/O error")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("Preço não gravado")) << "no detail, nothing to log";
}

TEST(ETabPrecos, MensagemEWhatDizemOMesmo) {
  const TErroDerivado erro(QStringLiteral("Código já cadastrado"));
  EXPECT_EQ(erro.Mensagem(), "Código já cadastrado");
  EXPECT_EQ(QString::fromUtf8(erro.what()), erro.Mensagem());
  EXPECT_TRUE(erro.Detalhe().isEmpty());
}
