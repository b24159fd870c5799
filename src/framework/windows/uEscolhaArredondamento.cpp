/*
 * Builds the rounding-policy widget from three drop-downs and converts between their selections
 * and a TArredondamento. Each entry carries its enum value or its raw amount in ten-thousandths as
 * item data. ModoMudou refills the value list whenever the mode changes, so Politica and Mostra
 * always work on the list of the current mode. Mostra therefore sets the mode first, and the
 * refill runs through currentIndexChanged before the value is looked up.
 */
#include "uEscolhaArredondamento.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uJanelaBaseOperacao.h"

namespace {

using TModo = TArredondamento::TModo;
using TSentido = TArredondamento::TSentido;

// Steps and endings in ten-thousandths, with the text the person reads.
const std::pair<const char*, std::int64_t> Passos[] = {
    {"0,05", 500}, {"0,10", 1000}, {"0,50", 5000}, {"1,00", 10000}, {"10,00", 100000}};
// At 10000 per unit, as "1,00" is in Passos, the ending ",90" is 9000 and ",00" is 0.
const std::pair<const char*, std::int64_t> Finais[] = {{",90", 9000}, {",99", 9900}, {",00", 0}};

}  // namespace

// Centavos is the first mode entry, so it is the one selected when the widget is created.
TEscolhaArredondamento::TEscolhaArredondamento(QWidget* pai) : QWidget(pai) {
  cbModo = new QComboBox(this);
  cbModo->setObjectName(QStringLiteral("cbArredondamento"));
  cbModo->addItem(QStringLiteral("Centavos (padrão)"), static_cast<int>(TModo::Centavos));
  cbModo->addItem(QStringLiteral("Múltiplo de"), static_cast<int>(TModo::Multiplo));
  cbModo->addItem(QStringLiteral("Terminar em"), static_cast<int>(TModo::Terminacao));
  cbValor = new QComboBox(this);
  cbValor->setObjectName(QStringLiteral("cbValorArredondamento"));
  cbSentido = new QComboBox(this);
  cbSentido->setObjectName(QStringLiteral("cbSentidoArredondamento"));
  cbSentido->addItem(QStringLiteral("mais próximo"), static_cast<int>(TSentido::MaisProximo));
  cbSentido->addItem(QStringLiteral("para cima"), static_cast<int>(TSentido::ParaCima));
  cbSentido->addItem(QStringLiteral("para baixo"), static_cast<int>(TSentido::ParaBaixo));
  auto* linha = new QHBoxLayout(this);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->addWidget(cbModo);
  linha->addWidget(cbValor);
  linha->addWidget(cbSentido);
  connect(cbModo, &QComboBox::currentIndexChanged, this, [this] { ModoMudou(); });
  // This first call sets up the initial Centavos state: an empty value list, with the value and
  // direction lists switched off.
  ModoMudou();
}

TEscolhaArredondamento* TEscolhaArredondamento::AcrescentaEm(TJanelaBaseOperacao& janela) {
  auto* escolha = new TEscolhaArredondamento(&janela);
  auto* rotulo = new QLabel(QStringLiteral("&Arredondamento"), &janela);
  // With the buddy set, Alt+A puts the focus on the mode drop-down.
  rotulo->setBuddy(escolha->cbModo);
  auto* linha = new QFormLayout;
  linha->addRow(rotulo, escolha);
  janela.AreaCampos()->addLayout(linha);
  return escolha;
}

void TEscolhaArredondamento::ModoMudou() {
  const auto modo = static_cast<TModo>(cbModo->currentData().toInt());
  // The list is cleared on every change, so Centavos leaves it empty and the other modes never mix
  // their entries.
  cbValor->clear();
  if (modo == TModo::Multiplo)
    for (const auto& [texto, bruto] : Passos)
      cbValor->addItem(QString::fromUtf8(texto), QVariant::fromValue(bruto));
  if (modo == TModo::Terminacao)
    for (const auto& [texto, bruto] : Finais)
      cbValor->addItem(QString::fromUtf8(texto), QVariant::fromValue(bruto));
  cbValor->setEnabled(modo != TModo::Centavos);
  cbSentido->setEnabled(modo != TModo::Centavos);
}

TArredondamento TEscolhaArredondamento::Politica() const {
  TArredondamento politica;
  politica.Modo = static_cast<TModo>(cbModo->currentData().toInt());
  // Under Centavos, Valor and Sentido keep the defaults of TArredondamento.
  if (politica.Modo == TModo::Centavos) return politica;
  // For example, "Múltiplo de" with "0,50" gives TMoeda::DeBruto(5000).
  politica.Valor = TMoeda::DeBruto(cbValor->currentData().toLongLong());
  politica.Sentido = static_cast<TSentido>(cbSentido->currentData().toInt());
  return politica;
}

// A Valor missing from the refilled list leaves the first entry selected, because a combo box
// selects its first item when items are added to an empty list.
void TEscolhaArredondamento::Mostra(const TArredondamento& politica) {
  cbModo->setCurrentIndex(cbModo->findData(static_cast<int>(politica.Modo)));
  const int valor = cbValor->findData(QVariant::fromValue(politica.Valor.Bruto()));
  if (valor >= 0) cbValor->setCurrentIndex(valor);
  cbSentido->setCurrentIndex(cbSentido->findData(static_cast<int>(politica.Sentido)));
}
