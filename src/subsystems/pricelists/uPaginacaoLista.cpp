/*
 * Lays a price list out into pages once, in the constructor, and then paints any page on demand.
 * The constructor sizes the fonts and their metrics, places the company header lines and the date,
 * and fixes the columns. It then turns the rows into a flat sequence of headings, items and totals
 * (Sequencia) and splits that sequence into pages (Pagina), recording each entry's top. Painting
 * only reads this state: PintaPagina draws the header, the page's entries and the footer. A page's
 * look therefore depends on its index and the painter's scale alone.
 */
#include "uPaginacaoLista.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "uFormatoNumero.h"

namespace {

// The column headings, in the order of the columns.
const std::array<QString, 5> TitulosColunas = {QStringLiteral("Código"), QStringLiteral("Descrição"),
                                               QStringLiteral("Unid."), QStringLiteral("Preço (R$)"),
                                               QStringLiteral("Promoção")};
// These indices index TitulosColunas, FColunas and the cell texts alike, so all three must keep
// this order.
enum { ColCodigo, ColDescricao, ColUnidade, ColPreco, ColPromocao };

const QColor CorFaixa(0xf0, 0xf0, 0xf0);  // every other row, so the eye keeps its row across
const QColor CorTraco(0x60, 0x60, 0x60);
const QColor CorMarca(0xe0, 0xe4, 0xea);

// The codes that group the rows, blanks around them aside.
bool SemMarca(const TLinhaLista& linha) { return linha.ChaveMarca().isEmpty(); }
// A code made only of blanks counts as none. This matches the keys OrdemDasLinhas sorts on, so a
// group's heading and its position agree.
bool SemFamilia(const TLinhaLista& linha) { return linha.ChaveFamilia().isEmpty(); }

QString Titulo(const QString& nome, const QString& codigo, const QString& descricao) {
  // With a code "01" and description "X" this gives "Marca 01 - X"; with a blank description it
  // gives "Marca 01".
  if (descricao.trimmed().isEmpty()) return nome + u' ' + codigo.trimmed();
  return nome + u' ' + codigo.trimmed() + QStringLiteral(" - ") + descricao.trimmed();
}

QString TituloMarca(const TLinhaLista& linha) {
  return SemMarca(linha) ? QStringLiteral("Sem marca")
                         : Titulo(QStringLiteral("Marca"), linha.CodigoMarca, linha.Marca);
}

QString TituloFamilia(const TLinhaLista& linha) {
  return SemFamilia(linha) ? QStringLiteral("Sem família")
                           : Titulo(QStringLiteral("Família"), linha.CodigoFamilia, linha.Familia);
}

// Texts joined by a separator, the empty ones left out.
QString Junta(std::initializer_list<QString> partes, const QString& separador) {
  // Parts are trimmed before joining. Cidade "X" with a blank Uf gives "X", with no dangling "/".
  QStringList presentes;
  for (const QString& parte : partes)
    if (!parte.trimmed().isEmpty()) presentes << parte.trimmed();
  return presentes.join(separador);
}

QString Rotulado(const QString& rotulo, const QString& valor) {
  // An empty value drops the label as well, so Junta leaves the whole part out, and not just a
  // bare "CEP ".
  return valor.trimmed().isEmpty() ? QString() : rotulo + valor.trimmed();
}

// The running count and sum of a group of rows.
struct TAcumulado {
  int Quantidade = 0;
  TMoeda Soma;
  void Soma1(TMoeda preco) {
    ++Quantidade;
    Soma += preco;
  }
};

// The same count and sum are kept as numbers and as the printed "Valores" text, the total's
// right-hand side.
TEntradaPagina Total(TTipoEntrada tipo, const QString& rotulo, const TAcumulado& acumulado) {
  TEntradaPagina total;
  total.Tipo = tipo;
  total.Texto = rotulo;
  total.Quantidade = acumulado.Quantidade;
  total.Soma = acumulado.Soma;
  total.Valores = QStringLiteral("Itens: %1   Soma dos preços: R$ %2")
                      .arg(acumulado.Quantidade)
                      .arg(TPaginacaoLista::FormataPreco(acumulado.Soma));
  return total;
}

TEntradaPagina Cabecalho(TTipoEntrada tipo, const QString& texto) {
  TEntradaPagina cabecalho;
  cabecalho.Tipo = tipo;
  cabecalho.Texto = texto;
  return cabecalho;
}

bool EhCabecalho(TTipoEntrada tipo) { return tipo == TTipoEntrada::Marca || tipo == TTipoEntrada::Familia; }

}  // namespace

TPaginacaoLista::TPaginacaoLista(TListaPrecos lista, const TFormatoPagina& formato)
    : FLista(std::move(lista)), FFormato(formato) {
  // The sheet size, the left margin and the body width are all kept in layout units. The right
  // margin equals the left one, which is why the width takes off twice FEsquerda.
  FTamanho = QSizeF(Mm(FFormato.TamanhoMm.width()), Mm(FFormato.TamanhoMm.height()));
  FEsquerda = Mm(FFormato.MargemMm);
  FLargura = FTamanho.width() - 2 * FEsquerda;
  // The fonts and metrics must exist before the header and the heights are measured, and the
  // sequence must exist before pagination; the constructor keeps that order.
  PreparaFontes();
  DispoeCabecalho();
  DispoeColunas();
  Pagina(Sequencia());
}

QString TPaginacaoLista::FormataPreco(TMoeda valor) {
  // The format object is built once and shared by item cells and total lines.
  static const TFormatoNumero formato(u",0.00##");
  return formato.Formata(valor);
}

void TPaginacaoLista::PreparaFontes() {
  // Sizes in pixels of the layout's resolution, and no hinting, so that the metrics measured here
  // hold on every device the page is painted on, at any scale.
  const auto fonte = [this](qreal pontos, bool negrito, bool italico = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Points become pixels at the layout's resolution: 9 points at a resolution of 300 gives
    // qRound(37.5) = 38 pixels.
    f.setPixelSize(qRound(pontos * FFormato.Resolucao / 72.0));
    f.setBold(negrito);
    f.setItalic(italico);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
  };
  FFontes[FonteNome] = fonte(16, true);
  FFontes[FontePequena] = fonte(8, false);
  FFontes[FonteTitulo] = fonte(12, true);
  FFontes[FonteTexto] = fonte(9, false);
  FFontes[FonteNegrito] = fonte(9, true);
  FFontes[FonteMarca] = fonte(10, true);
  FFontes[FonteFamilia] = fonte(9, true, true);
  FMetricas.clear();
  // The metrics are pushed in the fonts' own order, so the same TFonte index selects a font and
  // its metrics.
  for (const QFont& f : FFontes) FMetricas.emplace_back(f);
}

void TPaginacaoLista::DispoeCabecalho() {
  const TEmpresaLista& e = FLista.Empresa;
  qreal y = Mm(FFormato.MargemMm);
  const auto linha = [&](const QString& texto, TFonte fonte) {
    // Empty texts take no space, so a company missing an address or a telephone shows no blank
    // line.
    if (texto.isEmpty()) return;
    FCabecalho.push_back({texto, fonte, y});
    y += FMetricas[fonte].lineSpacing();
  };
  const QString nome = e.Nome.trimmed().isEmpty() ? e.RazaoSocial.trimmed() : e.Nome.trimmed();
  linha(nome, FonteNome);
  // The legal name is shown only when it differs from the name already shown in large type.
  if (e.RazaoSocial.trimmed() != nome) linha(e.RazaoSocial.trimmed(), FontePequena);
  linha(Junta({e.Endereco, e.Bairro}, QStringLiteral(" - ")), FontePequena);
  linha(Junta({Rotulado(QStringLiteral("CEP "), e.Cep), Junta({e.Cidade, e.Uf}, QStringLiteral("/"))},
              QStringLiteral(" - ")),
        FontePequena);
  linha(Junta({Rotulado(QStringLiteral("CNPJ: "), e.Cnpj),
               Rotulado(QStringLiteral("IE: "), e.InscricaoEstadual)},
              QStringLiteral("   ")),
        FontePequena);
  linha(Rotulado(QStringLiteral("Telefone: "), e.Telefone), FontePequena);
  y += Mm(3);
  linha(Junta({QStringLiteral("Tabela de Preços ") + FLista.CodigoTabela.trimmed(), FLista.DescricaoTabela},
              QStringLiteral(" - ")),
        FonteTitulo);
  linha(FLista.Parceiro.trimmed(), FonteTexto);
  // The date is not a header line; PintaCabecalho paints it at the right of the title line.
  FData = QStringLiteral("Data: ") + FLista.Data.ParaQDate().toString(QStringLiteral("dd/MM/yyyy"));
  y += Mm(2.5);
  FTopoColunas = y;
  // The heading band is 1.4 of a bold line's spacing, and the rows start a little below it.
  FAlturaColunas = FMetricas[FonteNegrito].lineSpacing() * 1.4;
  FTopoCorpo = FTopoColunas + FAlturaColunas + Mm(1);
  // The footer sits one small line plus a gap above the bottom margin. Rows must end a further gap
  // above the footer's rule.
  FTopoRodape = FTamanho.height() - Mm(FFormato.MargemMm) - FMetricas[FontePequena].lineSpacing() - Mm(1.5);
  FFimCorpo = FTopoRodape - Mm(2);
}

void TPaginacaoLista::DispoeColunas() {
  // Fixed widths for the short columns; the description takes what is left.
  const qreal espaco = Mm(2.5);
  const std::array<qreal, 5> larguras = {Mm(22), 0, Mm(12), Mm(28), Mm(21)};
  const qreal recuo = Mm(1);  // the text clear of the edges of the row's band
  // The fixed parts are the four gaps between five columns, an inset at each side and the widths
  // listed above. Those widths total Mm(83) and the gaps and insets add Mm(12), so the description
  // gets FLargura minus Mm(95).
  qreal fixas = espaco * 4 + 2 * recuo;
  for (qreal l : larguras) fixas += l;
  const std::array<Qt::Alignment, 5> alinhamentos = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
                                                     Qt::AlignRight, Qt::AlignHCenter};
  qreal x = FEsquerda + recuo;
  for (size_t i = 0; i < larguras.size(); ++i) {
    // The description's zero in `larguras` only stands in for its share; its real width is what
    // the fixed parts leave.
    const qreal largura = i == ColDescricao ? FLargura - fixas : larguras[i];
    FColunas[i] = {x, largura, alinhamentos[i]};
    x += largura + espaco;
  }
}

std::vector<TEntradaPagina> TPaginacaoLista::Sequencia() const {
  std::vector<TEntradaPagina> sequencia;
  // Only the brand and family order has groups. In code order the sequence is items and the grand
  // total.
  const bool grupos = FLista.Ordem == TOrdemLista::MarcaFamilia;
  sequencia.reserve(FLista.Linhas.size() + (grupos ? 64 : 1));
  TAcumulado geral, marca, familia;
  const TLinhaLista* anterior = nullptr;
  const auto fechaFamilia = [&] {
    sequencia.push_back(Total(TTipoEntrada::TotalFamilia,
                              SemFamilia(*anterior) ? QStringLiteral("Total sem família")
                                                    : Titulo(QStringLiteral("Total da família"),
                                                             anterior->CodigoFamilia, anterior->Familia),
                              familia));
    familia = {};
  };
  const auto fechaMarca = [&] {
    sequencia.push_back(Total(TTipoEntrada::TotalMarca,
                              SemMarca(*anterior) ? QStringLiteral("Total sem marca")
                                                  : Titulo(QStringLiteral("Total da marca"),
                                                           anterior->CodigoMarca, anterior->Marca),
                              marca));
    marca = {};
  };
  for (int indice : OrdemDasLinhas(FLista)) {
    const TLinhaLista& linha = FLista.Linhas[indice];
    if (grupos) {
      // A new brand always opens a new family, even when the family code repeats under a different
      // brand.
      const bool novaMarca = !anterior || anterior->ChaveMarca() != linha.ChaveMarca();
      const bool novaFamilia = novaMarca || anterior->ChaveFamilia() != linha.ChaveFamilia();
      // The inner family total closes before the brand total, and both use `anterior`, the closed
      // group's last row, for their labels.
      if (anterior && novaFamilia) fechaFamilia();
      if (anterior && novaMarca) fechaMarca();
      // Rows m1/f1, m1/f2 give: Marca m1, Família f1, row, total f1, Família f2, row, total f2,
      // total m1, total geral.
      if (novaMarca) sequencia.push_back(Cabecalho(TTipoEntrada::Marca, TituloMarca(linha)));
      if (novaFamilia) sequencia.push_back(Cabecalho(TTipoEntrada::Familia, TituloFamilia(linha)));
    }
    TEntradaPagina item;
    item.Linha = indice;
    sequencia.push_back(std::move(item));
    geral.Soma1(linha.Preco);
    marca.Soma1(linha.Preco);
    familia.Soma1(linha.Preco);
    anterior = &linha;
  }
  // The last group is closed only if there was a row; an empty list yields just a zero grand
  // total.
  if (grupos && anterior) {
    fechaFamilia();
    fechaMarca();
  }
  // The grand total always comes last and counts every row, whatever the order.
  sequencia.push_back(Total(TTipoEntrada::TotalGeral, QStringLiteral("Total geral"), geral));
  return sequencia;
}

qreal TPaginacaoLista::Altura(TTipoEntrada tipo) const {
  // Each height is a multiple of the body text's line, or of the heading font's line. Pagina and
  // the painters both call this, so the space reserved matches what is drawn.
  const qreal linha = FMetricas[FonteTexto].lineSpacing() * 1.3;
  switch (tipo) {
    case TTipoEntrada::Item:
      return linha;
    case TTipoEntrada::Marca:
      return FMetricas[FonteMarca].lineSpacing() * 1.9;
    case TTipoEntrada::Familia:
      return FMetricas[FonteFamilia].lineSpacing() * 1.6;
    case TTipoEntrada::TotalFamilia:
    case TTipoEntrada::TotalMarca:
      return linha * 1.2;
    case TTipoEntrada::TotalGeral:
      return linha * 1.8;
  }
  return linha;
}

void TPaginacaoLista::Pagina(std::vector<TEntradaPagina> sequencia) {
  FPaginas.clear();
  FPaginas.emplace_back();
  qreal y = FTopoCorpo;
  QString marca, familia;  // the headings of the group being laid out, for a page it runs on to
  const auto novaPagina = [&] {
    FPaginas.emplace_back();
    y = FTopoCorpo;
  };
  const auto poe = [&](TEntradaPagina entrada) {
    entrada.Topo = y;
    y += Altura(entrada.Tipo);
    FPaginas.back().push_back(std::move(entrada));
  };
  for (size_t i = 0; i < sequencia.size(); ++i) {
    TEntradaPagina& entrada = sequencia[i];
    // a heading keeps the headings under it and the first row with it
    qreal precisa = Altura(entrada.Tipo);
    if (EhCabecalho(entrada.Tipo)) {
      size_t j = i + 1;
      while (j < sequencia.size() && EhCabecalho(sequencia[j].Tipo)) precisa += Altura(sequencia[j++].Tipo);
      if (j < sequencia.size()) precisa += Altura(sequencia[j].Tipo);
    }
    // The break happens only on a page that already has entries. An entry taller than the body
    // goes on an empty page instead of opening pages forever.
    if (y + precisa > FFimCorpo && !FPaginas.back().empty()) {
      novaPagina();
      // When a group runs onto a new page before an item, its brand and family headings are
      // repeated and marked as a continuation. In code order `marca` stays empty, so nothing is
      // repeated there.
      if (entrada.Tipo == TTipoEntrada::Item && !marca.isEmpty()) {
        TEntradaPagina continuacao = Cabecalho(TTipoEntrada::Marca, marca);
        continuacao.Continuacao = true;
        poe(continuacao);
        continuacao = Cabecalho(TTipoEntrada::Familia, familia);
        continuacao.Continuacao = true;
        poe(continuacao);
      }
    }
    // The open group's headings are remembered after the break check, so a heading that itself
    // starts the new page is not repeated.
    if (entrada.Tipo == TTipoEntrada::Marca) marca = entrada.Texto;
    if (entrada.Tipo == TTipoEntrada::Familia) familia = entrada.Texto;
    poe(std::move(entrada));
  }
}

// --- painting -------------------------------------------------------------------------------

void TPaginacaoLista::PintaTexto(QPainter& pintor, TFonte fonte, const QRectF& area,
                                 Qt::Alignment alinhamento, const QString& texto) const {
  // a text longer than its room ends in "…", never runs into the next column
  const QString cabe = FMetricas[fonte].elidedText(texto, Qt::ElideRight, area.width());
  pintor.setFont(FFontes[fonte]);
  // The text is centred vertically in its area and kept on one line, so the row height fixed by
  // Altura holds.
  pintor.drawText(area, int(alinhamento | Qt::AlignVCenter | Qt::TextSingleLine), cabe);
}

void TPaginacaoLista::PintaPagina(QPainter& pintor, int pagina) const {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  pintor.setPen(Qt::black);
  PintaCabecalho(pintor);
  bool faixa = false;
  // at() throws for a page index outside the layout.
  for (const TEntradaPagina& entrada : FPaginas.at(pagina)) {
    // The band alternates over items and restarts after any heading or total, so the first row
    // under each heading is always banded.
    faixa = entrada.Tipo == TTipoEntrada::Item ? !faixa : false;
    PintaEntrada(pintor, entrada, faixa);
  }
  PintaRodape(pintor, pagina);
  pintor.restore();
}

void TPaginacaoLista::PintaCabecalho(QPainter& pintor) const {
  for (const TTextoCabecalho& linha : FCabecalho) {
    const qreal altura = FMetricas[linha.Fonte].lineSpacing();
    qreal largura = FLargura;
    if (linha.Fonte == FonteTitulo) {
      // The title's room is narrowed by the date's width plus a gap, so a long title ends in "…"
      // before it reaches the date painted right-aligned over the full width.
      largura -= FMetricas[FonteTexto].horizontalAdvance(FData) + Mm(5);
      PintaTexto(pintor, FonteTexto, QRectF(FEsquerda, linha.Topo, FLargura, altura), Qt::AlignRight, FData);
    }
    PintaTexto(pintor, linha.Fonte, QRectF(FEsquerda, linha.Topo, largura, altura), Qt::AlignLeft,
               linha.Texto);
  }
  const qreal baixo = FTopoColunas + FAlturaColunas;
  // The column headings are repainted on every page, at the same place under the company header.
  pintor.fillRect(QRectF(FEsquerda, FTopoColunas, FLargura, FAlturaColunas), CorMarca);
  pintor.setPen(QPen(CorTraco, Mm(0.25)));
  pintor.drawLine(QPointF(FEsquerda, baixo), QPointF(FEsquerda + FLargura, baixo));
  pintor.setPen(Qt::black);
  for (size_t i = 0; i < FColunas.size(); ++i) {
    const TColuna& c = FColunas[i];
    PintaTexto(pintor, FonteNegrito, QRectF(c.Esquerda, FTopoColunas, c.Largura, FAlturaColunas),
               c.Alinhamento, TitulosColunas[i]);
  }
}

void TPaginacaoLista::PintaEntrada(QPainter& pintor, const TEntradaPagina& entrada, bool faixa) const {
  const qreal altura = Altura(entrada.Tipo);
  const QRectF linha(FEsquerda, entrada.Topo, FLargura, altura);
  const auto celula = [&](int coluna, qreal topo, qreal alturaCelula) {
    return QRectF(FColunas[coluna].Esquerda, topo, FColunas[coluna].Largura, alturaCelula);
  };
  switch (entrada.Tipo) {
    case TTipoEntrada::Item: {
      const TLinhaLista& l = FLista.Linhas[entrada.Linha];
      if (faixa) pintor.fillRect(linha, CorFaixa);
      const std::array<QString, 5> textos = {l.Codigo.trimmed(), l.Descricao.trimmed(), l.Unidade.trimmed(),
                                             FormataPreco(l.Preco),
                                             l.Promocao ? QStringLiteral("Sim") : QString()};
      for (size_t i = 0; i < textos.size(); ++i)
        PintaTexto(pintor, FonteTexto, celula(int(i), entrada.Topo, altura), FColunas[i].Alinhamento,
                   textos[i]);
      break;
    }
    case TTipoEntrada::Marca:
    case TTipoEntrada::Familia: {
      const TFonte fonte = entrada.Tipo == TTipoEntrada::Marca ? FonteMarca : FonteFamilia;
      const qreal alturaTexto = FMetricas[fonte].lineSpacing() * 1.2;
      // The heading text sits at the bottom of its entry. The extra height from Altura becomes
      // space above the heading, separating it from the group before.
      const QRectF texto(FEsquerda, entrada.Topo + altura - alturaTexto, FLargura, alturaTexto);
      if (entrada.Tipo == TTipoEntrada::Marca) pintor.fillRect(texto, CorMarca);
      const QString conteudo =
          entrada.Continuacao ? entrada.Texto + QStringLiteral(" (continuação)") : entrada.Texto;
      PintaTexto(pintor, fonte, texto.adjusted(Mm(1), 0, -Mm(1), 0), Qt::AlignLeft, conteudo);
      break;
    }
    case TTipoEntrada::TotalFamilia:
    case TTipoEntrada::TotalMarca:
    case TTipoEntrada::TotalGeral: {
      const qreal alturaTexto = Altura(TTipoEntrada::Item);
      const QRectF texto(FEsquerda, entrada.Topo + Mm(0.5), FLargura, alturaTexto);
      // The grand total gets a heavier rule than the family and brand totals.
      pintor.setPen(QPen(CorTraco, Mm(entrada.Tipo == TTipoEntrada::TotalGeral ? 0.4 : 0.15)));
      pintor.drawLine(texto.topLeft(), texto.topRight());
      pintor.setPen(Qt::black);
      const qreal largValores = FMetricas[FonteNegrito].horizontalAdvance(entrada.Valores);
      const QRectF valores = texto.adjusted(0, 0, -Mm(1), 0);
      PintaTexto(pintor, FonteNegrito, valores, Qt::AlignRight, entrada.Valores);
      // The label's area stops short of the values' measured width plus a gap, so a long group
      // name ends in "…" instead of overlapping the count and sum.
      PintaTexto(pintor, FonteNegrito, texto.adjusted(Mm(1), 0, -(largValores + Mm(6)), 0), Qt::AlignLeft,
                 entrada.Texto);
      break;
    }
  }
}

void TPaginacaoLista::PintaRodape(QPainter& pintor, int pagina) const {
  pintor.setPen(QPen(CorTraco, Mm(0.2)));
  pintor.drawLine(QPointF(FEsquerda, FTopoRodape), QPointF(FEsquerda + FLargura, FTopoRodape));
  pintor.setPen(Qt::black);
  const QRectF area(FEsquerda, FTopoRodape + Mm(1), FLargura, FMetricas[FontePequena].lineSpacing());
  const QString emissao =
      QStringLiteral("Emissão: ") + FLista.Data.ParaQDate().toString(QStringLiteral("dd/MM/yyyy"));
  PintaTexto(pintor, FontePequena, area, Qt::AlignLeft, emissao);
  // The page number is shown 1-based, while `pagina` is the layout's zero-based index.
  PintaTexto(pintor, FontePequena, area, Qt::AlignRight,
             QStringLiteral("Página %1 de %2").arg(pagina + 1).arg(QuantidadePaginas()));
}
