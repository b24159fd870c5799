#include "uTransacao.h"

#include "uEBancoDados.h"
#include "uInterfacePersistencia.h"
#include "uRepeticaoDao.h"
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
  int reinicios = 0;
  int esperas = 0;
  for (;;) {
    try {
      execucao();
      return;
    } catch (const EEsperaEsgotada&) {
      // another program holds the rows: as the data access object's attempts, after a pause each
      if (EmAndamento()) throw;
      TRepeticaoDao::FalhouTentativa(esperas, std::current_exception());
      if (++esperas >= TRepeticaoDao::Tentativas) throw;
    } catch (const EConflitoAlteracao&) {
      if (EmAndamento() || reinicios++ >= ReiniciosPorConflito) throw;
    }
    if (aoReiniciar) aoReiniciar();
  }
}
