#include "game/text/TextTable.h"

namespace KQ {
namespace {

// The fixed captions of screens and buttons: a key, then English, French, Spanish and Portuguese.
// clang-format off
constexpr TextRow Rows[] = {
    // Any screen
    {"ui_back", {"Back", "Retour", "Volver", "Voltar"}},
    {"ui_cancel", {"Cancel", "Annuler", "Cancelar", "Cancelar"}},
    {"ui_close", {"Close", "Fermer", "Cerrar", "Fechar"}},
    {"ui_continue", {"Continue", "Continuer", "Continuar", "Continuar"}},
    {"ui_ok", {"OK"}},
    {"ui_settings", {"Settings", "Réglages", "Ajustes", "Ajustes"}},

    // Missions

    // Results

    // Basecamp

    // Shop and services

    // Level-design tools
};
// clang-format on

}  // namespace

void AddScreenTexts(TextTable& table) {
    table.Add(Rows);
}

}  // namespace KQ
