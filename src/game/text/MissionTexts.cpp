/*
 * Holds the texts of a mission from the run to the results: alerts, pickups, score lines, rewards,
 * lessons and the reasons for losing. As in the general texts, a row joins a key to wordings in
 * the order English, French, Spanish, Portuguese, and AddMissionTexts passes the rows on
 * unchanged. Some are templates with names in square brackets, which stay in the table as they are
 * and are filled when a caller gives values to Tr. Many keys come in families with a common start,
 * such as "collect_", "dangerWave_", "score_" and "tutoRacing_".
 */
#include "game/text/TextTable.h"

namespace KQ {
namespace {

// clang-format off
constexpr TextRow Rows[] = {
    // The run
    {"MISSION", {"MISSION", "MISSION", "MISIÓN", "MISSÃO"}},
    {"COMPLETE", {"COMPLETE", "TERMINÉ", "COMPLETADO", "COMPLETO"}},
    {"checkpoint", {"CHECKPOINT", "CHECKPOINT", "PUNTO DE CONTROL", "PONTO DE CONTROLE"}},
    {"crashed", {"Oops!", "Oups !", "¡Ups!", "Oops!"}},
    {"outOfFuel", {"Out of Fuel", "À COURT DE CARBURANT", "Sin combustible", "Sem combustível"}},
    {"outOfFuelMissionFail", {"Out of Fuel<br>Mission Fail", "À court de carburant<br>Échec de la mission", "Sin combustible<br>Fracaso de la misión", "Sem combustível<br>Falha na missão"}},
    {"reloading", {"RELOADING…", "<size=34>RECHARGEMENT…</size>", "RECARGANDO…", "<size=34>RECARREGANDO…</size>"}},
    {"RPGalert", {"RPG ALERT", "ALERTE RPG", "ALERTA RPG", "ALERTA RPG"}},
    {"trapDetected", {"Trap detected", "Piège détecté", "Trampa detectada", "Armadilha detectada"}},
    {"trapDisarmed", {"Trap disarmed", "Piège désarmé", "Trampa desactivada", "Armadilha desarmada"}},
    {"targetEliminated", {"Target Eliminated", "Cible éliminée", "Objetivo eliminado", "Alvo eliminado"}},
    {"ChaseRaceVictory", {"Pursuit won!", "Course poursuite gagnée !", "¡Persecución ganada!", "Perseguição vencida!"}},
    {"missionUnlocked", {"New mission<br><size=29>UNLOCKED</size>", "Nouvelle mission<br><size=29>DÉVERROUILLÉE</size>", "Nueva misión<br><size=29>DESBLOQUEADO</size>", "Nova missão<br><size=29>DESBLOQUEADA</size>"}},
    {"missionLocked", {"NEXT MISSION<br><#ff0000>Fill the objectives</color>", "MISSION SUIVANTE<br><#ff0000>Remplir les objectifs</color>", "SIGUIENTE MISIÓN<br><#ff0000>Completa los objetivos</color>", "PRÓXIMA MISSÃO<br><#ff0000>Complete os objetivos</color>"}},
    {"noJerrycan", {"NO JERRYCAN", "PAS DE JERRYCAN", "SIN BIDÓN", "SEM GALÃO"}},
    {"noBackpack", {"NO BACKPACK", "SANS SAC À DOS", "SIN MOCHILA", "SEM MOCHILA"}},
    {"useJerrycan", {"USE JERRYCAN", "UTILISER LE JERRYCAN", "USAR BIDÓN", "USAR GALÃO"}},
    {"jerricanAlreadyUsed", {"ALREADY USED", "DÉJÀ UTILISÉ", "YA USADO", "JÁ USADO"}},
    {"dangerWave_fireball", {"Fireball approaching!", "Boule de feu approchant !", "¡Bola de fuego acercándose!", "Bola de fogo se aproximando!"}},
    {"dangerWave_waterWave", {"Deadly wave approaching!", "Vague mortelle approchant !", "¡Ola mortal acercándose!", "Onda mortal se aproximando!"}},
    {"dangerWave_shockwave", {"Shockwave approaching!", "Onde de choc approchant !", "¡Onda de choque acercándose!", "Onda de choque se aproximando!"}},
    {"dangerWave_icyWave", {"Icy wave approaching!", "Vague glacée approchant !", "¡Ola helada acercándose!", "Onda gelada se aproximando!"}},
    {"dangerWave_lavaWave", {"Lava wave approaching!", "Vague de lave approchant !", "¡Ola de lava acercándose!", "Onda de lava se aproximando!"}},
    {"collect_key", {"<size=70>+[N]<sprite=2></size>"}},
    {"collect_coin", {"<size=70>+[N]<sprite=0></size>"}},
    {"collect_fuel", {"<size=70>+[N]<sprite=5></size>"}},
    {"collect_repair", {"<size=70>+[N]<sprite=6></size>"}},
    {"collect_bullet", {"<size=70>+[N]<sprite=1></size>"}},
    {"collect_gem", {"<size=70>+[N]<sprite=3></size>"}},
    {"spawnLimitCrash", {"You have reached the acceptable crash limit for this mission. Watch a video to resume from the last checkpoint, or restart the mission.", "Vous avez atteint la limite de crash acceptable pour cette mission. Regardez une vidéo pour recommencer au dernier checkpoint ou relancez la mission.", "Has alcanzado el límite de choques aceptable para esta misión. Mira un video para reiniciar en el último punto de control o reinicia la misión.", "Você atingiu o limite aceitável de colisões para esta missão. Assista a um vídeo para reiniciar no último checkpoint ou reinicie a missão."}},
    {"detail_crash", {"Number of crashes during the game.<br>The number of crashes is important in obtaining a star and the final rating.", "Nombre de crashs pendant la partie.<br>Il compte pour l'obtention d'une étoile et pour la note finale.", "Número de choques durante la partida.<br>Cuenta para conseguir una estrella y para la nota final.", "Número de colisões durante a partida.<br>Ele conta para ganhar uma estrela e para a nota final."}},

    // Results
    {"score_fuelSaved", {"FUEL SAVED", "CARBURANT ÉCONOMISÉ", "COMBUSTIBLE AHORRADO", "COMBUSTÍVEL ECONOMIZADO"}},
    {"score_timeSaved", {"TIME BONUS", "BONUS TEMPS", "BONIFICACIÓN POR TIEMPO", "BÔNUS DE TEMPO"}},
    {"score_targetDestroyed", {"TARGET DESTROYED", "CIBLE DÉTRUITE", "OBJETIVO DESTRUIDO", "ALVO DESTRUÍDO"}},
    {"score_crash", {"CRASH", "CRASH", "CHOQUE", "COLISÃO"}},
    {"score_stunt", {"STUNT", "CASCADE", "ACROBACIA", "ACROBÁCIA"}},
    {"score_collectedCoins", {"COLLECTED COINS", "PIÈCES RAMASSÉES", "MONEDAS RECUPERADAS", "MOEDAS COLETADAS"}},
    {"score_mainObjective", {"MAIN OBJECTIVE", "OBJECTIF PRINCIPAL", "OBJETIVO PRINCIPAL", "OBJETIVO PRINCIPAL"}},
    {"scoreFinal", {"SCORE", "SCORE", "PUNTUACIÓN", "PONTUAÇÃO"}},
    {"scoreTitle", {"<#ffea00><size=45><b>LEVEL [TAG1] COMPLETED!</b></size></color><br>[TAG2]", "<#ffea00><size=45><b>NIVEAU [TAG1] TERMINÉ !</b></size></color><br>[TAG2]", "<#ffea00><size=45><b>NIVEL [TAG1] COMPLETADO!</b></size></color><br>[TAG2]", "<#ffea00><size=45><b>NÍVEL [TAG1] COMPLETO!</b></size></color><br>[TAG2]"}},
    {"bonus", {"BONUS", "BONUS", "BONIFICACIÓN", "BÔNUS"}},
    {"victoryAdditionalReward", {"GET EXTRA REWARDS<br><br><size=36><#FEFB5F>[TAG1]</color><sprite=0> <#06E6FE>[TAG2]</color><sprite=3>", "OBTENEZ DES RÉCOMPENSES SUPPLÉMENTAIRES<br><br><size=36><#FEFB5F>[TAG1]</color><sprite=0> <#06E6FE>[TAG2]</color><sprite=3>", "OBTEN EN RECOMPENSAS ADICIONALES<br><br><size=36><#FEFB5F>[TAG1]</color><sprite=0> <#06E6FE>[TAG2]</color><sprite=3>", "OBTENHA RECOMPENSAS EXTRAS<br><br><size=36><#FEFB5F>[TAG1]</color><sprite=0> <#06E6FE>[TAG2]</color><sprite=3>"}},
    {"getReward", {"GET REWARDS", "RÉCOMPENSES", "RECOMPENSAS", "RECOMPENSAS"}},

    // Lessons, tips and losses
    {"tips_mission_upgradeTopSpeed", {"Upgrade your bike's <#ffcc00>Top Speed</color><br>in the garage.", "Améliorez la <#ffcc00>Vitesse max</color> de votre moto<br>au garage.", "Mejora la <#ffcc00>Velocidad máxima</color> de tu moto<br>en el garaje.", "Melhore a <#ffcc00>Velocidade máxima</color> da sua moto<br>na garagem."}},
    {"tutoRacing_balanceBike", {"<b>Stunt</b><br>Balance the motorcycle using the left controls while you are in the air.", "<b>Cascade</b><br>En l'air, équilibrez la moto avec les commandes de gauche.", "<b>Acrobacia</b><br>En el aire, equilibra la moto con los controles de la izquierda.", "<b>Acrobacia</b><br>No ar, equilibre a moto com os controles da esquerda."}},
    {"tutoRacing_avoidBackPush", {"<b>CHASE</b><br>Finish 1st at the interception point to escape the gang. <b>Increase your speed</b> by <#FF4B00>Wheeling</color> and using <#FF4B00>Boost</color>.", "<b>POURSUITE</b><br>Arrivez en tête au point d'interception pour semer le gang. <b>Gagnez de la vitesse</b> en <#FF4B00>Roue arrière</color> et avec le <#FF4B00>Boost</color>.", "<b>PERSECUCIÓN</b><br>Llega en cabeza al punto de intercepción para escapar de la banda. <b>Gana velocidad</b> con un <#FF4B00>Caballito</color> y con el <#FF4B00>Turbo</color>.", "<b>PERSEGUIÇÃO</b><br>Chegue na frente ao ponto de interceptação para escapar da gangue. <b>Ganhe velocidade</b> <#FF4B00>Empinando</color> e usando o <#FF4B00>Turbo</color>."}},
    {"tutoRacing_dodge", {"<b>DODGE</b><br>Dodge police shots by <#FF4B00>Wheeling</color> the motorcycle. A bright flash appears just before the shot.", "<b>ESQUIVE</b><br>Esquivez les tirs de la police en <#FF4B00>Roue arrière</color>. Un éclair apparaît juste avant le tir.", "<b>ESQUIVA</b><br>Esquiva los disparos de la policía con un <#FF4B00>Caballito</color>. Un destello aparece justo antes del disparo.", "<b>ESQUIVA</b><br>Desvie dos tiros da polícia <#FF4B00>Empinando</color> a moto. Um clarão aparece logo antes do tiro."}},
    {"tutoRacing_obstacle", {"<b>OBSTACLES</b><br>Protect your motorcycle. Cross obstacles by <#FF4B00>Wheeling</color>.", "<b>OBSTACLES</b><br>Protégez votre moto. Franchissez les obstacles en <#FF4B00>Roue arrière</color>.", "<b>OBSTÁCULOS</b><br>Protege tu moto. Supera los obstáculos con un <#FF4B00>Caballito</color>.", "<b>OBSTÁCULOS</b><br>Proteja sua moto. Passe pelos obstáculos <#FF4B00>Empinando</color>."}},
    {"tutoRacing_fire", {"<b>SHOOTING</b><br>Shoot at targets to destroy as many as possible.<br>FIRE!", "<b>TIR</b><br>Tirez sur les cibles pour en détruire le plus possible.<br>FEU !", "<b>TIRO</b><br>Dispara a los blancos y destruye todos los que puedas.<br>¡FUEGO!", "<b>TIRO</b><br>Atire nos alvos e destrua o máximo que puder.<br>FOGO!"}},
    {"tutoRacing_fire2", {"<b>GAS CANS</b><br>Shoot at gas cans to clear blocked paths.", "<b>BIDONS D'ESSENCE</b><br>Tirez sur les bidons pour dégager les passages bloqués.", "<b>BIDONES DE GASOLINA</b><br>Dispara a los bidones para despejar el camino.", "<b>GALÕES DE GASOLINA</b><br>Atire nos galões para liberar o caminho."}},
    {"tutoRacing_booster", {"<b>BOOSTER</b><br>The booster activates the motorcycle’s nitro system.", "<b>BOOSTER</b><br>Le booster déclenche la nitro de la moto.", "<b>TURBO</b><br>El turbo activa el sistema de nitro de la moto.", "<b>TURBO</b><br>O turbo ativa o sistema de nitro da moto."}},
    {"tutoRacing_sabotage", {"<b>SABOTAGE</b><br>Stand next to the target and press the action button to install the explosives.", "<b>SABOTAGE</b><br>Arrêtez-vous près de la cible et appuyez sur le bouton d'action pour poser les explosifs.", "<b>SABOTAJE</b><br>Detente junto al objetivo y pulsa el botón de acción para colocar los explosivos.", "<b>SABOTAGEM</b><br>Pare ao lado do alvo e aperte o botão de ação para instalar os explosivos."}},
    {"tutoRacing_hacking", {"<b>HACKING</b><br>Stand next to the electronic system and press the action button to hack it.", "<b>PIRATAGE</b><br>Arrêtez-vous près du système électronique et appuyez sur le bouton d'action pour le pirater.", "<b>HACKEO</b><br>Detente junto al sistema electrónico y pulsa el botón de acción para hackearlo.", "<b>INVASÃO</b><br>Pare ao lado do sistema eletrônico e aperte o botão de ação para hackeá-lo."}},
    {"tutoRacing_micro", {"<b>Listening</b><br>Stand next to the target to spy on and press the action button to install a microphone.", "<b>Écoute</b><br>Arrêtez-vous près de la cible à espionner et appuyez sur le bouton d'action pour poser un micro.", "<b>Escucha</b><br>Detente junto al objetivo que vas a espiar y pulsa el botón de acción para colocar un micrófono.", "<b>Escuta</b><br>Pare ao lado do alvo a espionar e aperte o botão de ação para instalar um microfone."}},
    {"tutoRacing_catchMetro", {"Reach the indicated jump point on the screen before the subway.<br>Increase your speed by <#FF4B00>Wheeling</color> and using <#FF4B00>Boost</color>.", "Atteignez le point de saut indiqué à l'écran avant le métro.<br>Gagnez de la vitesse en <#FF4B00>Roue arrière</color> et avec le <#FF4B00>Boost</color>.", "Llega al punto de salto indicado en pantalla antes que el metro.<br>Gana velocidad con un <#FF4B00>Caballito</color> y con el <#FF4B00>Turbo</color>.", "Chegue ao ponto de salto indicado na tela antes do metrô.<br>Ganhe velocidade <#FF4B00>Empinando</color> e usando o <#FF4B00>Turbo</color>."}},
    {"tutoRacing_story_map7", {"The explosive charges have widened the seismic rift under the mountain, the lava is rising quickly, get out of the mine!", "Les charges ont élargi la faille sous la montagne. La lave monte vite, sortez de la mine !", "Las cargas han ensanchado la falla bajo la montaña. La lava sube deprisa, ¡sal de la mina!", "As cargas alargaram a falha sob a montanha. A lava está subindo rápido, saia da mina!"}},
    {"tutoRacing_missile", {"The attackers have captured missile launchers. Avoid missile damage by <#FF4B00>Wheeling at impact</color>.", "Les assaillants se sont emparés de lance-missiles. Évitez les dégâts en <#FF4B00>Roue arrière à l'impact</color>.", "Los atacantes se han apoderado de lanzamisiles. Evita el daño con un <#FF4B00>Caballito en el impacto</color>.", "Os invasores capturaram lança-mísseis. Evite o dano <#FF4B00>Empinando no impacto</color>."}},
    {"gameOver_trainTooLate", {"<b>LOST</b><br>The train was not reached in time.", "<b>PERDU</b><br>Vous n'avez pas atteint le train à temps.", "<b>HAS PERDIDO</b><br>No alcanzaste el tren a tiempo.", "<b>VOCÊ PERDEU</b><br>O trem não foi alcançado a tempo."}},
    {"gameOver_joinSpotMissed", {"<b>LOST</b><br>You missed the exit ramp.", "<b>PERDU</b><br>Vous avez manqué la bretelle de sortie.", "<b>HAS PERDIDO</b><br>Te pasaste la rampa de salida.", "<b>VOCÊ PERDEU</b><br>Você passou da rampa de saída."}},
};
// clang-format on

}  // namespace

// The placeholders in a row are an agreement with the code that shows it. "collect_" rows take
// "[N]", so "25" for "collect_fuel" shows "+25" and the fuel sprite; "scoreTitle" takes "[TAG1]"
// for the level and "[TAG2]" for the line below, so "7" gives "LEVEL 7 COMPLETED!". The closing
// bracket belongs to the name, so "[TAG]" does not match "[TAG1]". A name that is not in the text
// is passed over in silence, and one that gets no value is shown to the player, so all four
// translations have to spell it alike.
void AddMissionTexts(TextTable& table) {
    // The groups in the array are for the reader only: Lang puts these rows in one map with all
    // other texts, where a key already taken loses the later row. Wordings of one row may differ
    // in markup, as "reloading" does with a smaller size in French and Portuguese. Lessons name
    // the same move again and again, "Wheeling", "Roue arrière", "Caballito" or "Empinando", so a
    // new word for it has to go into each of them. The sprite numbers in the pickup and reward
    // rows follow those of the price icons.
    table.Add(Rows);
}

}  // namespace KQ
