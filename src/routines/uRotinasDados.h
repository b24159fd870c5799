#pragma once
#include <QString>

class TDadosMemoria;

// Field definitions and edit-state helpers for the in-memory tables. Adding a field keeps the
// table's rows; callers that want it empty recreate it themselves.
void AdicionaCampoString(TDadosMemoria& Dados, const QString& Nome, int Tamanho);
void AdicionaCampoData(TDadosMemoria& Dados, const QString& Nome);
void AdicionaCampoInteiro(TDadosMemoria& Dados, const QString& Nome);  // 32-bit integer
void AdicionaCampoFloat(TDadosMemoria& Dados, const QString& Nome);
void AdicionaCampoBoolean(TDadosMemoria& Dados, const QString& Nome);

// Edit state unless the table is already editing or inserting (an empty table gets a new record).
void EditaRegistro(TDadosMemoria& Dados);
// Posts a pending edit or insert; nothing otherwise.
void GravaRegistro(TDadosMemoria& Dados);
// Undoes a pending edit or insert; nothing otherwise.
void CancelaRegistro(TDadosMemoria& Dados);
