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
    FSessao->Conexao().IniciaTransacao();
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

void TTransacao::Confirma() {
  if (!FAberta) return;
  FAberta = false;
  --Profundidade;
  if (!FExterna) return;
  TConexaoBanco& conexao = FSessao->Conexao();
  if (DesfeitaPorDentro) {
    conexao.DesfazTransacao();
    throw EBancoDados(QStringLiteral("A transação foi desfeita: uma das suas partes falhou"));
  }
  try {
    conexao.ConfirmaTransacao();
  } catch (...) {
    try {
      conexao.DesfazTransacao();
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
    FSessao->Conexao().DesfazTransacao();
  else
    DesfeitaPorDentro = true;
}

bool TTransacao::TentarDeNovo(const std::exception_ptr& erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const ETransacaoDesfeita&) {
    return false;
  } catch (const EChaveDuplicada&) {
    return false;  // the same key is refused again after any wait
  } catch (const EConflitoAlteracao&) {
    return !EmAndamento();
  } catch (...) {
    return true;
  }
}

void TTransacao::ComReinicio(const std::function<void()>& execucao,
                             const std::function<void()>& aoReiniciar) {
  for (int reinicio = 0;; ++reinicio) {
    try {
      execucao();
      return;
    } catch (const EConflitoAlteracao&) {
      if (EmAndamento() || reinicio >= ReiniciosPorConflito) throw;
    }
    if (aoReiniciar) aoReiniciar();
  }
}
