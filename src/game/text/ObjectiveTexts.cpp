/*
 * Supplies the wording of mission objectives in English, French, Spanish and Portuguese, in that
 * order, as a constant array that one function hands to a text table. An action can have several
 * rows, told apart by the form of the key: sabotageAction is the counted line of the panel,
 * detail_sabotageAction the popup, sabotageAction_status the progress line, sabotageAction_success
 * the closing message and mission_sabotageAction the short name. Strings with [TAG] are templates,
 * and nothing here fills them in. The array is private to this source, so its rows reach the rest
 * of the program through AddObjectiveTexts.
 */
#include "game/text/TextTable.h"

namespace KQ {
namespace {

// clang-format off
constexpr TextRow Rows[] = {
    // Lines of the mission map's play panel
    {"collectAllCoins", {"Collect <b>[TAG]</b> coins", "Collecter <b>[TAG]</b> pièces", "Recoge <b>[TAG]</b> monedas", "Colete <b>[TAG]</b> moedas"}},
    {"sabotageAction", {"Install <b>[TAG]</b> explosive(s)", "Installer <b>[TAG]</b> explosif(s)", "Instalar <b>[TAG]</b> explosivo(s)", "Instalar <b>[TAG]</b> explosivo(s)"}},
    {"microAction", {"Install <b>[TAG]</b> micro(s)", "Installer <b>[TAG]</b> micro(s)", "Instalar <b>[TAG]</b> micrófono(s)", "Instalar <b>[TAG]</b> microfone(s)"}},
    {"hackingAction", {"Hack <b>[TAG]</b> system(s)", "Pirater <b>[TAG]</b> système(s)", "Hackear <b>[TAG]</b> sistema(s)", "Hackear <b>[TAG]</b> sistema(s)"}},
    {"eliminationAction", {"Eliminate <b>[TAG]</b> target(s)", "Éliminer <b>[TAG]</b> cible(s)", "Eliminar <b>[TAG]</b> objetivo(s)", "Eliminar <b>[TAG]</b> alvo(s)"}},
    {"captureAction", {"Retrieve <b>[TAG]</b> item(s)", "Récupérer <b>[TAG]</b> objet(s)", "Recuperar <b>[TAG]</b> objeto(s)", "Recuperar <b>[TAG]</b> item(s)"}},
    {"repairAction", {"Repair <b>[TAG]</b> item(s)", "Réparer <b>[TAG]</b> objet(s)", "Reparar <b>[TAG]</b> objeto(s)", "Reparar <b>[TAG]</b> item(s)"}},
    {"defuseAction", {"Disarm <b>[TAG]</b> bomb(s)", "Désamorcer <b>[TAG]</b> bombe(s)", "Desactivar <b>[TAG]</b> bomba(s)", "Desarmar <b>[TAG]</b> bomba(s)"}},
    {"activationAction", {"Activate <b>[TAG]</b> system(s)", "Activer <b>[TAG]</b> système(s)", "Activar <b>[TAG]</b> sistema(s)", "Ativar <b>[TAG]</b> sistema(s)"}},
    {"extremJump", {"Complete <b>[TAG]</b> extreme jumps", "Réussir <b>[TAG]</b> sauts extrême(s)", "Completar <b>[TAG]</b> saltos extremos", "Concluir <b>[TAG]</b> saltos extremos"}},
    {"talkAction", {"Talk to [TAG] contact(s)", "Parler à [TAG] contact(s)", "Hablar con [TAG] contacto(s)", "Falar com [TAG] contato(s)"}},
    {"completeRace", {"Finish with <b>[TAG]</b> crashes max", "Terminer en <b>[TAG]</b> crash max.", "Terminar con <b>[TAG]</b> choques max", "Terminar com <b>[TAG]</b> colisãoões max"}},
    {"finishUnder", {"Finish under <b>[TAG]</b> seconds", "Finir sous <b>[TAG]</b> secondes", "Terminar bajo <b>[TAG]</b> segundos", "Terminar em <b>[TAG]</b> segundos"}},

    // Detail popups
    {"detail_collectAllCoins", {"<#000000>COINS COLLECT OBJECTIVE</color><br>Our agency always needs additional funds.<br>Collect at least [TAG] coins during the mission.", "<#000000>OBJECTIF : COLLECTE</color><br>Notre agence a toujours besoin de fonds.<br>Ramassez au moins [TAG] pièces pendant la mission.", "<#000000>OBJETIVO: MONEDAS</color><br>Nuestra agencia siempre necesita más fondos.<br>Recoge al menos [TAG] monedas durante la misión.", "<#000000>OBJETIVO: MOEDAS</color><br>Nossa agência sempre precisa de mais fundos.<br>Colete pelo menos [TAG] moedas durante a missão."}},
    {"detail_sabotageAction", {"<#000000>SABOTAGE OBJECTIVE</color><br>Place [TAG] explosives in the indicated positions.", "<#000000>OBJECTIF : SABOTAGE</color><br>Placez [TAG] explosifs aux endroits indiqués.", "<#000000>OBJETIVO: SABOTAJE</color><br>Coloca [TAG] explosivos en los puntos indicados.", "<#000000>OBJETIVO: SABOTAGEM</color><br>Coloque [TAG] explosivos nos pontos indicados."}},
    {"detail_microAction", {"<#000000>TAPPING OBJECTIVE</color><br>Place [TAG] microphones in the positions indicated.", "<#000000>OBJECTIF : ÉCOUTE</color><br>Placez [TAG] micro(s) aux endroits indiqués.", "<#000000>OBJETIVO: ESCUCHA</color><br>Coloca [TAG] micrófono(s) en los puntos indicados.", "<#000000>OBJETIVO: ESCUTA</color><br>Coloque [TAG] microfone(s) nos pontos indicados."}},
    {"detail_hackingAction", {"<#000000>HACKING OBJECTIVE</color><br>Hack the [TAG] systems indicated.", "<#000000>OBJECTIF : PIRATAGE</color><br>Piratez les [TAG] systèmes indiqués.", "<#000000>OBJETIVO: HACKEO</color><br>Hackea los [TAG] sistemas indicados.", "<#000000>OBJETIVO: INVASÃO</color><br>Hackeie os [TAG] sistemas indicados."}},
    {"detail_eliminationAction", {"<#000000>ELIMINATION OBJECTIVE</color><br>Eliminate the [TAG] targets indicated.", "<#000000>OBJECTIF : ÉLIMINATION</color><br>Éliminez les [TAG] cibles indiquées.", "<#000000>OBJETIVO: ELIMINACIÓN</color><br>Elimina los [TAG] objetivos indicados.", "<#000000>OBJETIVO: ELIMINAÇÃO</color><br>Elimine os [TAG] alvos indicados."}},
    {"detail_captureAction", {"<#000000>RETRIEVE OBJECTIVE</color><br>Retrieve [TAG] objects indicated.", "<#000000>OBJECTIF : RÉCUPÉRATION</color><br>Récupérez [TAG] objet(s) aux endroits indiqués.", "<#000000>OBJETIVO: RECUPERACIÓN</color><br>Recupera [TAG] objeto(s) en los puntos indicados.", "<#000000>OBJETIVO: RECUPERAÇÃO</color><br>Recupere [TAG] objeto(s) nos pontos indicados."}},
    {"detail_repairAction", {"<#000000>REPAIR OBJECTIVE</color><br>Repair [TAG] objects indicated.", "<#000000>OBJECTIF : RÉPARATION</color><br>Réparez [TAG] objet(s) aux endroits indiqués.", "<#000000>OBJETIVO: REPARACIÓN</color><br>Repara [TAG] objeto(s) en los puntos indicados.", "<#000000>OBJETIVO: REPARO</color><br>Repare [TAG] objeto(s) nos pontos indicados."}},
    {"detail_defuseAction", {"<#000000>DEFUSE OBJECTIVE</color><br>Defuse [TAG] bomb indicated.", "<#000000>OBJECTIF : DÉMINAGE</color><br>Désamorcez [TAG] bombe(s) aux endroits indiqués.", "<#000000>OBJETIVO: DESACTIVACIÓN</color><br>Desactiva [TAG] bomba(s) en los puntos indicados.", "<#000000>OBJETIVO: DESARME</color><br>Desarme [TAG] bomba(s) nos pontos indicados."}},
    {"detail_activationAction", {"<#000000>ACTIVATE SYSTEM</color><br>Activate [TAG] system indicated.", "<#000000>ACTIVER LE SYSTÈME</color><br>Activez [TAG] système(s) aux endroits indiqués.", "<#000000>ACTIVAR EL SISTEMA</color><br>Activa [TAG] sistema(s) en los puntos indicados.", "<#000000>ATIVAR O SISTEMA</color><br>Ative [TAG] sistema(s) nos pontos indicados."}},
    {"detail_extremJump", {"<#ffea00>Extrem Jump</color><br><br><br>Complete [TAG] extreme jumps to complete your mission objectives.", "<#ffea00>Saut extrême</color><br><br><br>Réussissez [TAG] saut(s) extrême(s) pour remplir les objectifs de la mission.", "<#ffea00>Salto extremo</color><br><br><br>Completa [TAG] salto(s) extremo(s) para cumplir los objetivos de la misión.", "<#ffea00>Salto extremo</color><br><br><br>Conclua [TAG] salto(s) extremo(s) para cumprir os objetivos da missão."}},
    {"detail_talkAction", {"<#ffea00>Talk to contact</color><br><br><br>Talk to [TAG] contacts to collect information.", "<#ffea00>Parler au contact</color><br><br><br>Parlez à [TAG] contact(s) pour recueillir des informations.", "<#ffea00>Hablar con el contacto</color><br><br><br>Habla con [TAG] contacto(s) para obtener información.", "<#ffea00>Falar com o contato</color><br><br><br>Fale com [TAG] contato(s) para obter informações."}},
    {"detail_extremJumpAction", {"<#000000>EXTREM JUMP</color><br>Complete [TAG] Extrem Jump.", "<#000000>SAUT EXTRÊME</color><br>Réussissez [TAG] saut(s) extrême(s).", "<#000000>SALTO EXTREMO</color><br>Completa [TAG] salto(s) extremo(s).", "<#000000>SALTO EXTREMO</color><br>Conclua [TAG] salto(s) extremo(s)."}},

    // Progress and success
    {"sabotageAction_status", {"Installing charge…", "Installation de la charge…", "Instalando carga…", "Instalando carga…"}},
    {"microAction_status", {"Installing mic…", "Installation du micro…", "Instalando micrófono…", "Instalando microfone…"}},
    {"hackingAction_status", {"Hacking…", "Piratage…", "Hackeando…", "Hackeando…"}},
    {"talkAction_status", {"Talking to [TAG]…", "Parler à [TAG]…", "Hablando con [TAG]…", "Falando com [TAG]…"}},
    {"captureAction_status", {"Capturing [TAG]…", "Capture de [TAG]…", "Capturando [TAG]…", "Capturando [TAG]…"}},
    {"repairAction_status", {"Repairing…", "Réparation…", "Reparando…", "Reparando…"}},
    {"defuseAction_status", {"Defusing…", "Désamorçage…", "Desactivando…", "Desativando…"}},
    {"activationAction_status", {"Activating…", "Activation…", "Activando…", "Ativando…"}},
    {"sabotageAction_success", {"Charge installed!", "Charge installée !", "¡Carga instalada!", "Carga instalada!"}},
    {"microAction_success", {"Mic installed", "Micro installé", "Micrófono instalado", "Microfone instalado"}},
    {"hackingAction_success", {"Hacking complete!", "Piratage terminé !", "¡Hackeo completo!", "Hackeamento completo!"}},
    {"talkAction_success", {"[TAG] met!", "[TAG] rencontré !", "¡[TAG] conocido!", "[TAG] encontrado!"}},
    {"extremJump_success", {"Xtrem Jump successful", "Saut Xtrem réussi", "Salto Xtremo exitoso", "Salto Xtremo bem-sucedido"}},
    {"captureAction_success", {"[TAG] recovered!", "[TAG] récupéré !", "¡[TAG] recuperado!", "[TAG] recuperado!"}},
    {"repairAction_success", {"Repair complete!", "Réparation terminée !", "¡Reparación completa!", "Reparo completo!"}},
    {"defuseAction_success", {"Defuse complete!", "Désamorçage terminé !", "¡Desactivación completa!", "Desativação completa!"}},
    {"activationAction_success", {"Activation complete!", "Activation terminée !", "¡Activación completa!", "Ativação completa!"}},

    // Names
    {"mission_collectAllCoins", {"Collect coins", "Collecter des pièces", "Recoger monedas", "Coletar moedas"}},
    {"mission_sabotageAction", {"Install explosives", "Installer des explosifs", "Instalar explosivos", "Instalar explosivos"}},
    {"mission_microAction", {"Install microphone", "Installer un microphone", "Instalar micrófono", "Instalar microfone"}},
    {"mission_hackingAction", {"Hack system", "Pirater le système", "Hackear el sistema", "Hackear o sistema"}},
    {"mission_eliminationAction", {"Eliminate target", "Éliminer la cible", "Eliminar objetivo", "Eliminar alvo"}},
    {"mission_captureAction", {"Retrieve object", "Récupérer un objet", "Recuperar objeto", "Recuperar item"}},
    {"mission_repairAction", {"Repair object", "Réparer un objet", "Reparar objeto", "Reparar item"}},
    {"mission_defuseAction", {"Defuse bomb", "Désamorcer une bombe", "Desactivar bomba", "Desarmar bomba"}},
    {"mission_activationAction", {"Activate system", "Activer le système", "Activar sistema", "Ativar sistema"}},
    {"action_statuette", {"statuette", "statuette", "estatuilla", "estatueta"}},
    {"action_lab_map", {"Lab map", "carte du labo", "mapa laboratorio", "mapa laboratório"}},
    {"action_ali", {"Ali"}},
};
// clang-format on

}  // namespace

// Some actions lack some forms, so a caller that builds a key from a prefix or suffix has to know
// which rows exist. eliminationAction has a panel line, a popup and a name but no _status or
// _success row, while completeRace and finishUnder have the panel line alone. The extreme jump has
// two popups, detail_extremJump and detail_extremJumpAction, with different layouts. Keys are
// plain strings that the compiler does not check against their users: a changed spelling, even of
// extremJump, still builds, but a lookup with the old key no longer matches the row.
void AddObjectiveTexts(TextTable& table) {
    // What [TAG] stands for depends on the row. In the panel lines it is a number: with 3 in its
    // place, sabotageAction reads "Install 3 explosive(s)", the 3 in bold, and the (s) lets one
    // string serve 1 as well as 3. In captureAction_success it is a name, so the English text of
    // action_statuette gives "statuette recovered!". A translation may move the token within the
    // sentence but must keep its exact spelling, and bold or colour markup must keep its closing
    // tag. action_ali gives a single string, and the places after it take their default value.
    table.Add(Rows);
}

}  // namespace KQ
