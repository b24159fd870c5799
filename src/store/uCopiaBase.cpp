#include "uCopiaBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <memory>

#include "uArquivoSqlite.h"
#include "uConexaoPostgres.h"
#include "uConexaoSqlite.h"
#include "uCriaBase.h"
#include "uEBancoDados.h"
#include "uEsquemaBase.h"

std::int64_t TResumoCopia::TotalLidas() const {
  std::int64_t total = 0;
  for (const TTabelaCopiada& tabela : Tabelas) total += tabela.Lidas;
  return total;
}

std::int64_t TResumoCopia::TotalGravadas() const {
  std::int64_t total = 0;
  for (const TTabelaCopiada& tabela : Tabelas) total += tabela.Gravadas;
  return total;
}

const TTabelaCopiada* TResumoCopia::Divergente() const {
  for (const TTabelaCopiada& tabela : Tabelas)
    if (tabela.Lidas != tabela.Gravadas) return &tabela;
  return nullptr;
}

namespace {

// One side of a copy: a connection that reaches every module of the store.
struct TLadoCopia {
  std::unique_ptr<TConexaoBanco> Conexao;
  TConexaoPostgres* Servidor = nullptr;  // the same connection, when the store is on a server
  TDialetoSql Dialeto = TDialetoSql::Sqlite;
  QString Descricao;  // for messages
  QString Lugar;      // two sides in the same place are one store: a canonical directory, "host:port/db"
  // What the copy made of the destination and a failure takes away again: on a server the schemas,
  // made inside the copy's transaction; in a directory the files of a new tree, or the directory itself.
  bool SemEsquemas = false;
  QString Diretorio;
  QString DiretorioCriado;
  QStringList ArquivosCriados;

  bool Criado() const { return SemEsquemas || !ArquivosCriados.isEmpty(); }
};

QString ArquivoDoModulo(const QString& diretorio, const QString& modulo) {
  return TCriaBase::ArquivoModulo(diretorio, modulo);
}

QString Nativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

void ConectaServidor(TLadoCopia& lado, const QString& endereco) {
  auto conexao = std::make_unique<TConexaoPostgres>(endereco);
  lado.Servidor = conexao.get();
  lado.Conexao = std::move(conexao);
  lado.Dialeto = TDialetoSql::Postgresql;
  lado.Descricao = lado.Servidor->Descricao();
  lado.Lugar = lado.Descricao.section(u'@', -1);
}

// How many of the program's modules have their schema on the server.
int EsquemasPresentes(TConexaoPostgres& conexao) {
  int presentes = 0;
  for (const QString& modulo : TEsquemaBase::Modulos())
    if (conexao.TemEsquema(TEsquemaBase::AliasModulo(modulo))) ++presentes;
  return presentes;
}

// Every module's store file attached under its alias; each one must be there.
void AnexaArvore(TLadoCopia& lado, const QString& diretorio) {
  auto conexao = std::make_unique<TConexaoSqlite>();
  for (const QString& modulo : TEsquemaBase::Modulos()) {
    const QString arquivo = ArquivoDoModulo(diretorio, modulo);
    if (!conexao->Anexa(TEsquemaBase::AliasModulo(modulo), QFileInfo(arquivo).path()))
      throw EErroBase(QStringLiteral("Não há a base do módulo %1 em %2: o arquivo %3 não existe.")
                          .arg(modulo, Nativo(diretorio), Nativo(arquivo)));
  }
  lado.Conexao = std::move(conexao);
}

void AbreOrigem(TLadoCopia& lado, const QString& origem) {
  if (TConexaoPostgres::EhEnderecoServidor(origem)) {
    ConectaServidor(lado, origem);
    if (EsquemasPresentes(*lado.Servidor) < TEsquemaBase::Modulos().size())
      throw EErroBase(
          QStringLiteral("O banco de dados %1 não tem as tabelas do programa.").arg(lado.Descricao));
    return;
  }
  const QFileInfo info(origem);
  lado.Descricao = Nativo(info.absoluteFilePath());
  if (!info.isDir())
    throw EErroBase(QStringLiteral("O diretório de origem %1 não existe.").arg(lado.Descricao));
  lado.Lugar = info.canonicalFilePath();
  AnexaArvore(lado, origem);
}

void RecusaMesmoLugar(const TLadoCopia& fonte, const TLadoCopia& alvo) {
  if (!alvo.Lugar.isEmpty() && alvo.Lugar == fonte.Lugar)
    throw EErroBase(QStringLiteral("A origem e o destino são a mesma base (%1).").arg(alvo.Descricao));
}

// A tree made empty for the copy; what was made is recorded as it goes, for a failure to take back.
void CriaArvore(TLadoCopia& lado, const QString& diretorio) {
  if (!QFileInfo::exists(diretorio)) lado.DiretorioCriado = diretorio;
  const TResumoBase criada = TCriaBase::Executa(diretorio, {});
  lado.ArquivosCriados = criada.Arquivos;
}

void AbreDestino(TLadoCopia& lado, const QString& destino, const TLadoCopia& fonte) {
  const int modulos = static_cast<int>(TEsquemaBase::Modulos().size());
  if (TConexaoPostgres::EhEnderecoServidor(destino)) {
    ConectaServidor(lado, destino);
    RecusaMesmoLugar(fonte, lado);
    const int presentes = EsquemasPresentes(*lado.Servidor);
    if (presentes > 0 && presentes < modulos)
      throw EErroBase(
          QStringLiteral("O banco de dados %1 tem só parte das tabelas do programa.").arg(lado.Descricao));
    lado.SemEsquemas = presentes == 0;
    return;
  }
  const QFileInfo info(destino);
  lado.Descricao = Nativo(info.absoluteFilePath());
  lado.Lugar = info.canonicalFilePath();
  lado.Diretorio = destino;
  RecusaMesmoLugar(fonte, lado);
  int presentes = 0;
  for (const QString& modulo : TEsquemaBase::Modulos())
    if (QFileInfo(ArquivoDoModulo(destino, modulo)).isFile()) ++presentes;
  if (presentes == 0)
    CriaArvore(lado, destino);
  else if (presentes < modulos)
    throw EErroBase(QStringLiteral("O destino %1 tem só parte da base do programa.").arg(lado.Descricao));
  AnexaArvore(lado, destino);
}

QString Colunas(const TTabelaBase& tabela) {
  QStringList colunas;
  for (const TColunaBase& coluna : tabela.Colunas)
    colunas << TTradutorSql::Identificador(QString::fromUtf8(coluna.Nome));
  return colunas.join(u',');
}

// By the primary key; a table without one (it holds one row) by all its columns, so that either
// store gives the same order.
QString ComandoLeitura(const TTabelaBase& tabela, TDialetoSql dialeto) {
  QStringList ordem;
  for (const char* chave : tabela.Chave) ordem << TTradutorSql::Identificador(QString::fromUtf8(chave));
  return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
      .arg(Colunas(tabela), TEsquemaBase::NomeQualificado(tabela, dialeto),
           ordem.isEmpty() ? Colunas(tabela) : ordem.join(u','));
}

QString ComandoGravacao(const TTabelaBase& tabela, TDialetoSql dialeto) {
  QStringList parametros;
  for (std::size_t i = 0; i < tabela.Colunas.size(); ++i) parametros << QStringLiteral("?");
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(TEsquemaBase::NomeQualificado(tabela, dialeto), Colunas(tabela), parametros.join(u','));
}

bool TemLinhas(TLadoCopia& lado, const TTabelaBase& tabela) {
  const auto consulta = lado.Conexao->Obtem(
      QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(TEsquemaBase::NomeQualificado(tabela, lado.Dialeto)));
  return consulta->Passo();
}

std::int64_t ContaLinhas(TLadoCopia& lado, const TTabelaBase& tabela) {
  const auto consulta = lado.Conexao->Obtem(
      QStringLiteral("SELECT count(*) FROM %1").arg(TEsquemaBase::NomeQualificado(tabela, lado.Dialeto)));
  return consulta->Passo() ? consulta->Inteiro(0) : 0;
}

// A destination that holds rows is refused, or emptied when the caller asked for it.
void PreparaDestino(TLadoCopia& alvo, bool substituir) {
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
    if (!substituir && TemLinhas(alvo, tabela))
      throw EErroBase(
          QStringLiteral("O destino %1 já tem dados (a tabela %2 não está vazia). Para apagá-los e "
                         "copiar os da origem no lugar, use --substituir.")
              .arg(alvo.Descricao, tabela.NomeCompleto()));
  if (!substituir) return;
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
    const auto apaga = alvo.Conexao->Obtem(
        QStringLiteral("DELETE FROM %1").arg(TEsquemaBase::NomeQualificado(tabela, alvo.Dialeto)));
    while (apaga->Passo()) {
    }
  }
}

// One value in its column's kind. Amounts and dates go as the origin writes them out: its exact
// decimal text and its ISO date, which either store takes into its own kind.
void PassaValor(const TComandoBanco& leitura, TComandoBanco& gravacao, int coluna, TTipoColunaBase tipo) {
  const int parametro = coluna + 1;
  if (leitura.Nulo(coluna)) {
    gravacao.LigaNulo(parametro);
  } else if (tipo == TTipoColunaBase::Inteiro || tipo == TTipoColunaBase::Pequeno) {
    gravacao.LigaInteiro(parametro, leitura.Inteiro(coluna));
  } else {
    gravacao.LigaTexto(parametro, leitura.Texto(coluna));
  }
}

TTabelaCopiada CopiaTabela(const TTabelaBase& tabela, TLadoCopia& fonte, TLadoCopia& alvo) {
  TTabelaCopiada copiada{tabela.NomeCompleto()};
  try {
    const auto leitura = fonte.Conexao->Obtem(ComandoLeitura(tabela, fonte.Dialeto));
    const auto gravacao = alvo.Conexao->Obtem(ComandoGravacao(tabela, alvo.Dialeto));
    const int colunas = static_cast<int>(tabela.Colunas.size());
    while (leitura->Passo()) {
      ++copiada.Lidas;
      for (int c = 0; c < colunas; ++c) PassaValor(*leitura, *gravacao, c, tabela.Colunas[c].Tipo);
      while (gravacao->Passo()) {
      }
      gravacao->Reinicia();
    }
    copiada.Gravadas = ContaLinhas(alvo, tabela);
  } catch (const EBancoDados& e) {
    throw EBancoDados(QStringLiteral("Tabela %1: %2").arg(copiada.Nome, e.Mensagem()), e.Detalhe());
  }
  return copiada;
}

void Copia(TLadoCopia& fonte, TLadoCopia& alvo, const TOpcoesCopia& opcoes, TResumoCopia& resumo) {
  // one view of the origin, whatever other programs write meanwhile
  fonte.Conexao->IniciaTransacao();
  if (fonte.Servidor)
    fonte.Servidor->Executa(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
  alvo.Conexao->IniciaTransacao();
  if (alvo.SemEsquemas) TCriaBase::CriaEsquemas(*alvo.Servidor);
  PreparaDestino(alvo, opcoes.Substituir);
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
    resumo.Tabelas.push_back(CopiaTabela(tabela, fonte, alvo));
  if (!resumo.Divergente()) {
    alvo.Conexao->ConfirmaTransacao();
    resumo.Confirmada = true;
  }
  fonte.Conexao->DesfazTransacao();  // it only read
}

void RemoveArquivo(const QString& arquivo) {
  for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) QFile::remove(arquivo + QLatin1String(sufixo));
}

// The destination as it was: the transaction undone, the connections closed (a store file is removed
// only when no one holds it), and the files of a tree made for the copy removed.
void Abandona(TLadoCopia& fonte, TLadoCopia& alvo) {
  for (TLadoCopia* lado : {&alvo, &fonte}) {
    if (!lado->Conexao) continue;
    try {
      lado->Conexao->DesfazTransacao();
    } catch (const std::exception&) {
      // closing the connection ends the transaction all the same
    }
    lado->Servidor = nullptr;
    lado->Conexao.reset();
  }
  if (!alvo.DiretorioCriado.isEmpty()) {
    QDir(alvo.DiretorioCriado).removeRecursively();
    return;
  }
  for (const QString& arquivo : alvo.ArquivosCriados) {
    RemoveArquivo(arquivo);
    QDir().rmdir(QFileInfo(arquivo).path());  // only when nothing else is in it
  }
  if (!alvo.ArquivosCriados.isEmpty())
    QDir().rmdir(QDir(alvo.Diretorio).filePath(QStringLiteral("Sistemas")));
}

}  // namespace

TResumoCopia TCopiaBase::Executa(const QString& origem, const QString& destino, const TOpcoesCopia& opcoes) {
  if (origem.trimmed().isEmpty() || destino.trimmed().isEmpty())
    throw EErroBase(QStringLiteral("Informe a origem e o destino da cópia."));
  TResumoCopia resumo;
  TLadoCopia fonte;
  TLadoCopia alvo;
  try {
    AbreOrigem(fonte, origem);
    AbreDestino(alvo, destino, fonte);
    resumo.Origem = fonte.Descricao;
    resumo.Destino = alvo.Descricao;
    resumo.DestinoCriado = alvo.Criado();
    Copia(fonte, alvo, opcoes, resumo);
  } catch (const EBancoDados& e) {
    Abandona(fonte, alvo);
    const QString causa = e.Detalhe().section(u'\n', 0, 0);
    throw EErroBase(e.Mensagem() + (causa.isEmpty() ? QString() : QStringLiteral(" (") + causa + u')') +
                    (alvo.Descricao.isEmpty()
                         ? QString()
                         : QStringLiteral(" Nada foi gravado em %1.").arg(alvo.Descricao)));
  } catch (...) {
    Abandona(fonte, alvo);
    throw;
  }
  if (!resumo.Confirmada) Abandona(fonte, alvo);
  return resumo;
}
