/*
 * Supplies the short captions of menus, mission results, the map, the garage and the shop, as
 * constant rows that AddScreenTexts passes to the table given by its caller. Keys here start with
 * ui_, which keeps them apart from the objective and shop keys if the three sets share a table.
 * Unlike the objective lines, these strings hold no [TAG] and no markup, so there is nothing to
 * fill in. A changing number beside a caption has to come from elsewhere: ui_level is just the
 * word, while ui_chapter1 to ui_chapter3 have their digit written in.
 */
#include "game/text/TextTable.h"

namespace KQ {
namespace {

// The fixed captions of screens and buttons: a key, then English, French, Spanish and Portuguese.
// clang-format off
constexpr TextRow Rows[] = {
    // Any screen
    {"ui_back", {"Back", "Retour", "Volver", "Voltar"}},
    {"ui_cancel", {"Cancel", "Annuler", "Cancelar", "Cancelar"}},
    {"ui_continue", {"Continue", "Continuer", "Continuar", "Continuar"}},
    {"ui_ok", {"OK"}},
    {"ui_settings", {"Settings", "Réglages", "Ajustes", "Ajustes"}},

    // Missions
    {"ui_start", {"Start", "Départ", "Empezar", "Começar"}},
    {"ui_briefing", {"Briefing", "Briefing", "Informe", "Briefing"}},
    {"ui_tip", {"Field notes", "Conseil de terrain", "Consejo de campo", "Dica de campo"}},
    {"ui_objective", {"Objective", "Objectif", "Objetivo", "Objetivo"}},
    {"ui_pause", {"Paused", "Pause", "Pausa", "Pausa"}},
    {"ui_resume", {"Resume", "Reprendre", "Seguir", "Retomar"}},
    {"ui_restart", {"Restart", "Recommencer", "Reiniciar", "Reiniciar"}},
    {"ui_leave", {"Leave", "Quitter", "Salir", "Sair"}},
    {"ui_respawn", {"Try again", "Réessayer", "Reintentar", "Tentar de novo"}},
    {"ui_watchVideo", {"Watch video", "Voir la vidéo", "Ver vídeo", "Ver vídeo"}},
    {"ui_speedUnit", {"mph"}},

    // Results
    {"ui_crashes", {"Crashes", "Crashs", "Choques", "Colisões"}},
    {"ui_time", {"Time", "Temps", "Tiempo", "Tempo"}},
    {"ui_bestTime", {"Best", "Record", "Récord", "Recorde"}},
    {"ui_grade", {"Grade", "Note", "Nota", "Nota"}},
    {"ui_replay", {"Replay", "Rejouer", "Repetir", "Repetir"}},
    {"ui_leaderboard", {"Best scores", "Meilleurs scores", "Mejores puntuaciones", "Melhores pontuações"}},

    // Mission map
    {"ui_missions", {"Missions", "Missions", "Misiones", "Missões"}},
    {"ui_mission", {"Mission", "Mission", "Misión", "Missão"}},
    {"ui_classified", {"Classified", "Confidentiel", "Clasificado", "Confidencial"}},
    {"ui_agentRanking", {"Agent ranking", "Rang d'agent", "Rango de agente", "Nível de agente"}},
    {"ui_chapter1", {"Chapter 1", "Chapitre 1", "Capítulo 1", "Capítulo 1"}},
    {"ui_chapter2", {"Chapter 2", "Chapitre 2", "Capítulo 2", "Capítulo 2"}},
    {"ui_chapter3", {"Chapter 3", "Chapitre 3", "Capítulo 3", "Capítulo 3"}},
    {"ui_theCity", {"The city", "La ville", "La ciudad", "A cidade"}},
    {"ui_theDesert", {"Al'fazel"}},
    {"ui_thePackIce", {"The pack ice", "La banquise", "La banquisa", "A banquisa"}},
    {"ui_agency", {"The agency", "L'agence", "La agencia", "A agência"}},
    {"ui_provingGround", {"Test site", "Site d'essai", "Zona de pruebas", "Área de testes"}},
    {"ui_testTrack", {"Test track", "Piste d'essai", "Pista de pruebas", "Pista de testes"}},
    {"ui_testWater", {"Test basin", "Bassin d'essai", "Canal de pruebas", "Canal de testes"}},
    {"ui_missionUnavailable", {"This mission could not be loaded.", "Cette mission n'a pas pu être chargée.", "No se ha podido cargar esta misión.", "Não foi possível carregar esta missão."}},

    // Basecamp

    // Garage, armory and outfits
    {"ui_part_paint", {"Paint", "Peinture", "Pintura", "Pintura"}},
    {"ui_level", {"LEVEL", "NIVEAU", "NIVEL", "NÍVEL"}},
    {"ui_upgrade", {"Upgrade", "Améliorer", "Mejorar", "Melhorar"}},
    {"ui_locked", {"Locked", "Verrouillé", "Bloqueado", "Bloqueado"}},
    {"ui_equipped", {"Equipped", "Équipé", "Equipado", "Equipado"}},
    {"ui_maximum", {"Top level", "Niveau max", "Nivel máx.", "Nível máx."}},
    {"ui_springs", {"Springs", "Ressorts", "Muelles", "Molas"}},
    {"ui_specifications", {"Specifications", "Fiche technique", "Ficha técnica", "Ficha técnica"}},
    {"ui_beforeLeaving", {"Before you go", "Avant de partir", "Antes de salir", "Antes de partir"}},
    {"ui_gender", {"Gender", "Genre", "Género", "Gênero"}},
    {"ui_skin", {"Skin", "Peau", "Piel", "Pele"}},
    {"ui_helmet", {"Helmet", "Casque", "Casco", "Capacete"}},
    {"ui_backpack", {"Backpack", "Sac à dos", "Mochila", "Mochila"}},
    {"ui_stat_speed", {"Speed", "Vitesse", "Velocidad", "Velocidade"}},
    {"ui_stat_acceleration", {"Acceleration", "Accélération", "Aceleración", "Aceleração"}},
    {"ui_stat_fuel", {"Fuel", "Carburant", "Combustible", "Combustível"}},
    {"ui_stat_tilt", {"Agility", "Agilité", "Agilidad", "Agilidade"}},
    {"ui_stat_hp", {"Toughness", "Résistance", "Resistencia", "Resistência"}},
    {"ui_stat_fireRate", {"Time between shots", "Délai entre les tirs", "Tiempo entre tiros", "Tempo entre tiros"}},
    {"ui_stat_maxAmmo", {"Magazine", "Chargeur", "Cargador", "Carregador"}},
    {"ui_stat_reloadTime", {"Reload time", "Temps de recharge", "Tiempo de recarga", "Tempo de recarga"}},
    {"ui_stat_damage", {"Damage", "Dégâts", "Daño", "Dano"}},
    {"ui_stat_range", {"Range", "Portée", "Alcance", "Alcance"}},

    // Shop and services
    {"ui_shop", {"Shop", "Boutique", "Tienda", "Loja"}},
    {"ui_notForSale", {"Gems and keys are not for sale. Look for them off the beaten track, and win missions to earn more.", "Gemmes et clés ne sont pas à vendre. Cherchez-les hors des sentiers battus, et gagnez des missions pour en obtenir.", "Las gemas y las llaves no se venden. Búscalas fuera del camino y gana misiones para conseguir más.", "Gemas e chaves não estão à venda. Procure-as fora do caminho e vença missões para ganhar mais."}},
    {"ui_message", {"Message", "Message", "Mensaje", "Mensagem"}},
    {"ui_delivery", {"Delivery", "Livraison", "Entrega", "Entrega"}},
    {"ui_reel", {"Agency training film", "Film de formation de l'agence", "Vídeo de formación de la agencia", "Filme de treino da agência"}},
    {"ui_reel_lean", {"Land level with the slope.", "Atterrissez dans l'axe de la pente.", "Aterriza alineado con la pendiente.", "Aterrisse alinhado com a rampa."}},
    {"ui_reel_flip", {"Flips earn coins.", "Les saltos rapportent des pièces.", "Los giros dan monedas.", "Mortais rendem moedas."}},

    // Level-design tools
};
// clang-format on

}  // namespace

// Strings are matched to languages by position, so a word that is the same in two languages is
// written out again. Dropping the French "Briefing" from ui_briefing would move "Informe" into the
// French place and the Portuguese word into the Spanish one. Only places at the end of a row can
// be left out, as in ui_ok, ui_speedUnit and ui_theDesert, which give the first string and leave
// the later ones to their default value. The "mph" of ui_speedUnit is only a label: nothing here
// converts a speed to match it.
void AddScreenTexts(TextTable& table) {
    // The caption, more than the key, tells which value belongs beside it. ui_stat_fireRate reads
    // "Time between shots", so it names an interval, where a smaller figure means faster fire: 0.2
    // seconds is five shots a second, 0.5 seconds only two. ui_stat_reloadTime is a duration too,
    // while ui_stat_maxAmmo is worded as the magazine and ui_stat_tilt as agility. The array goes
    // over whole, with no count beside it and no end marker in it, so a row added under any
    // heading needs no edit here. The headings are comments and do not reach the table.
    table.Add(Rows);
}

}  // namespace KQ
