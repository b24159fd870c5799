#include "uRepeticaoDao.h"

#include <exception>

#include "uConsulta.h"
#include "uEBancoDados.h"
#include "uETabPrecos.h"
#include "uInterfacePersistencia.h"
#include "uTransacao.h"

namespace {

QString MensagemDe(std::exception_ptr erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const ETabPrecos& e) {
    return e.Mensagem();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return {};
  }
}

void RegistraDetalheDe(std::exception_ptr erro, const QString& contexto) {
  try {
    std::rethrow_exception(erro);
  } catch (const std::exception& e) {
    ETabPrecos::RegistraDetalhe(e, contexto);
  } catch (...) {
  }
}

}  // namespace

bool TRepeticaoDao::Executa(TConsulta& comando) {
  for (int tentativa = 0; tentativa < Tentativas; ++tentativa) {
    try {
      comando.ExecSQL();
      return true;
    } catch (const ELinhaRecusada& e) {
      // refused for good, the transaction with it: the caller names the row, as after the last attempt
      RegistraDetalheDe(std::current_exception(), QStringLiteral("Executar comando"));
      EscreveErroLog("Executar comando: Tentativa " + QString::number(tentativa) + " " + e.Mensagem());
      return false;
    } catch (...) {
      const std::exception_ptr erro = std::current_exception();
      // a failure that ends the transaction ends the run: the caller's transaction rolls back
      if (!TTransacao::TentarDeNovo(erro)) throw;
      FalhouTentativa(tentativa, erro);
    }
  }
  return false;
}

void TRepeticaoDao::FalhouTentativa(int tentativa, const std::exception_ptr& erro) {
  const QString linha = "Executar comando: Tentativa " + QString::number(tentativa) + " ";
  RegistraDetalheDe(erro, linha.trimmed());
  EscreveErroLog(linha + MensagemDe(erro));
  EsperaMs(1000);
}
