#include "uTbPrCabReajusteII.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "uControllers.h"
#include "uEditorNumero.h"
#include "uEscolhaArredondamento.h"
#include "uInterfacePersistencia.h"

namespace {

QComboBox* NovaLista(const char* nome, QWidget* pai) {
  auto* lista = new QComboBox(pai);
  lista->setObjectName(nome);
  lista->setFixedWidth(293);
  return lista;
}

// A list on its "all" entry, or on nothing, does not restrict.
QString Filtro(const QComboBox* lista, const TComboBoxTalmo* carga) {
  if (!carga || lista->currentIndex() < 0 || lista->currentText() == QStringLiteral("Todas"))
    return QString();
  return carga->Value();
}

}  // namespace

TfrmTbprCabReajusteII::TfrmTbprCabReajusteII(QWidget* pai) : TfrmTbPrCabReajuste(pai) {
  setWindowTitle(QStringLiteral("Reajuste com filtro"));
  AoExecutar(CriaComando(TComando::Atualizar), [this] { actAtualizarExecute(); });
  AdicionaNaBarra(Comando(TComando::Atualizar));
  AdicionaSeparador();
  AdicionaNaBarra(CriaComando(TComando::Fechar));
  edtData = new QDateEdit(QDate::currentDate(), this);
  edtData->setObjectName("edtData");
  edtData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));  // Brazilian whatever the machine's locale
  edtData->setCalendarPopup(true);
  edtData->setFixedWidth(118);
  cxcbTpItem = NovaLista("cxcbTpItem", this);
  cxcbMarcas = NovaLista("cxcbMarcas", this);
  cxcbFamilia = NovaLista("cxcbFamilia", this);
  cxcbGrupos = NovaLista("cxcbGrupos", this);
  cxcbCores = NovaLista("cxcbCores", this);
  QFormLayout* f = Formulario();
  f->insertRow(0, QStringLiteral("Data de reajuste"), edtData);
  f->insertRow(1, QStringLiteral("Tipo do Item"), cxcbTpItem);
  f->insertRow(2, QStringLiteral("Codigo do Marca"), cxcbMarcas);
  f->insertRow(3, QStringLiteral("Codigo da Família"), cxcbFamilia);
  f->insertRow(4, QStringLiteral("Codigo do Grupo"), cxcbGrupos);
  f->insertRow(5, QStringLiteral("Codigo da Cor"), cxcbCores);
  if (auto* rotulo = qobject_cast<QLabel*>(f->labelForField(edtPercentual)))
    rotulo->setText(QStringLiteral("% de Reajuste"));
  setTabOrder(edtData, cxcbTpItem);
  setTabOrder(cxcbTpItem, cxcbFamilia);
  setTabOrder(cxcbFamilia, cxcbGrupos);
  setTabOrder(cxcbGrupos, cxcbMarcas);
  setTabOrder(cxcbMarcas, cxcbCores);
  setTabOrder(cxcbCores, edtPercentual);
  setTabOrder(edtPercentual, edtArredondamento->cbModo);  // drawn below the fields
  setTabOrder(edtArredondamento->cbModo, edtArredondamento->cbValor);
  setTabOrder(edtArredondamento->cbValor, edtArredondamento->cbSentido);
  setFixedWidth(409);
}

TfrmTbprCabReajusteII::~TfrmTbprCabReajusteII() = default;

void TfrmTbprCabReajusteII::FormActivate() {
  TfrmTbPrCabReajuste::FormActivate();
  ExecutaComEspera(
      TextoCarregando(), 5,
      [this] {
        BotaoOk()->setEnabled(false);
        BotaoCancelar()->setEnabled(false);
        edtPercentual->setEnabled(false);
        FcbTpItem = std::make_unique<TComboBoxTalmo>(cxcbTpItem);
        AvancaEspera();
        FcbFamilia = std::make_unique<TComboBoxTalmo>(cxcbFamilia);
        AvancaEspera();
        FcbGrupos = std::make_unique<TComboBoxTalmo>(cxcbGrupos);
        AvancaEspera();
        FcbMarcas = std::make_unique<TComboBoxTalmo>(cxcbMarcas);
        AvancaEspera();
        FcbCores = std::make_unique<TComboBoxTalmo>(cxcbCores);
        AvancaEspera();
        EsperaMs(500);
      },
      0, 500, QString());
  actAtualizarExecute();
}

void TfrmTbprCabReajusteII::actAtualizarExecute() {
  if (!FcbTpItem) return;  // the lists are freed after a run
  HabilitaControles(false);
  ExecutaComEspera(
      QString(), 50,
      [this] {
        for (TComboBoxTalmo* carga :
             {FcbTpItem.get(), FcbFamilia.get(), FcbGrupos.get(), FcbMarcas.get(), FcbCores.get()})
          carga->Limpar();
        FcbTpItem->CarregaTpItem("Todas", true);
        DefinePosicaoEspera(10);
        FcbFamilia->CarregaFamilia("Todas", true);
        DefinePosicaoEspera(20);
        FcbGrupos->CarregaGrupos("Todas", true);
        DefinePosicaoEspera(30);
        FcbMarcas->CarregaMarcas("Todas", true);
        DefinePosicaoEspera(40);
        FcbCores->CarregaCores("Todas", true);
        DefinePosicaoEspera(50);
        EsperaMs(500);
      },
      0);
  HabilitaControles(true);
}

TOpcoesReajuste TfrmTbprCabReajusteII::Opcoes() const {
  TOpcoesReajuste opcoes = TfrmTbPrCabReajuste::Opcoes();
  opcoes.Data = TDataHora::DeQDate(edtData->date());
  opcoes.AjustaValorBase = false;
  opcoes.AjustaNegativos = true;
  opcoes.Filtros.TipoItem = Filtro(cxcbTpItem, FcbTpItem.get());
  opcoes.Filtros.Familia = Filtro(cxcbFamilia, FcbFamilia.get());
  opcoes.Filtros.Grupo = Filtro(cxcbGrupos, FcbGrupos.get());
  opcoes.Filtros.Marca = Filtro(cxcbMarcas, FcbMarcas.get());
  opcoes.Filtros.Cor = Filtro(cxcbCores, FcbCores.get());
  if (ControllerITENS) opcoes.ItensEstoque = ControllerITENS->daoITENS->cdsTabela.get();
  return opcoes;
}

void TfrmTbprCabReajusteII::HabilitaControles(bool ativa) {
  TfrmTbPrCabReajuste::HabilitaControles(ativa);
  for (QWidget* w :
       std::initializer_list<QWidget*>{edtData, cxcbTpItem, cxcbMarcas, cxcbFamilia, cxcbGrupos, cxcbCores})
    w->setEnabled(ativa);
}

void TfrmTbprCabReajusteII::AoTerminar() { LiberaListas(); }

void TfrmTbprCabReajusteII::LiberaListas() {
  FcbTpItem.reset();
  FcbMarcas.reset();
  FcbFamilia.reset();
  FcbGrupos.reset();
  FcbCores.reset();
}
