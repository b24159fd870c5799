#include "uTransacao.h"

#include "uEBancoDados.h"
#include "uInterfacePersistencia.h"
#include "uSessao.h"

namespace {

int Profundidade = 0;
bool DesfeitaPorDentro = false;  // an inner part gave up: the outermost one must not commit

}  // namespace

TTransacao::TTransacao(TSessao* sessao)
    : FSessao(sessao ? sessao : &SessaoPersistencia()), FExterna(Profundidade == 0) {
  if (FExterna) {
    Executa("BEGIN");
    DesfeitaPorDentro = false;
  }
  ++Profundidade;
  FAberta = true;
}

TTransacao::~TTransacao() {
  if (!FAberta) return;
  try {
    Desfaz();
  } catch (...) {
    // nothing more to undo: the connection itself drops an unfinished transaction
  }
}

bool TTransacao::EmAndamento() { return Profundidade > 0; }

void TTransacao::Executa(const char* comando) {
  TConexaoBanco& conexao = FSessao->Conexao();
  std::unique_ptr<TComandoBanco> c = conexao.Obtem(QString::fromLatin1(comando));
  try {
    while (c->Passo()) {
    }
  } catch (...) {
    conexao.Devolve(std::move(c));
    throw;
  }
  conexao.Devolve(std::move(c));
}

void TTransacao::Confirma() {
  if (!FAberta) return;
  FAberta = false;
  --Profundidade;
  if (!FExterna) return;
  if (DesfeitaPorDentro) {
    Executa("ROLLBACK");
    throw EBancoDados(QStringLiteral("A transação foi desfeita: uma das suas partes falhou"));
  }
  try {
    Executa("COMMIT");
  } catch (...) {
    try {
      Executa("ROLLBACK");
    } catch (...) {
    }
    throw;
  }
}

void TTransacao::Desfaz() {
  if (!FAberta) return;
  FAberta = false;
  --Profundidade;
  if (FExterna)
    Executa("ROLLBACK");
  else
    DesfeitaPorDentro = true;
}
