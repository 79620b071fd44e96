#include "game/text/TextTable.h"

namespace KQ {
namespace {

// clang-format off
constexpr TextRow Rows[] = {
    // Start-up, loading and messages
    {"loading", {"Loading", "Chargement", "Cargando", "Carregando"}},
    {"loadingConnection", {"Opening a secure channel", "Ouverture d'un canal sécurisé", "Abriendo un canal seguro", "Abrindo um canal seguro"}},
    {"CreatingMission", {"Preparing the mission", "Préparation de la mission", "Preparando la misión", "Preparando a missão"}},
    {"pleaseWait", {"Please wait...", "Veuillez patienter...", "Por favor, espere...", "Por favor, aguarde..."}},
    {"ConnectingServer", {"Connecting Server…", "Connexion au serveur…", "Conectando al servidor…", "Conectando ao servidor…"}},
    {"enter", {"PLAY", "JOUER", "JUGAR", "JOGAR"}},
    {"go", {"GO"}},
    {"BUY", {"BUY", "ACHAT", "COMPRAR", "COMPRAR"}},
    {"free", {"FREE", "GRATUIT", "GRATIS", "GRATUITO"}},
    {"NotEnoughResources", {"Not enough resources.", "Pas assez de ressources.", "No hay suficientes recursos.", "Não há recursos suficientes."}},
    {"NotEnoughKey", {"You need to find<br>more Secret USB Keys.", "Vous devez trouver<br>plus de Clés USB Secrètes.", "Necesitas encontrar<br>más Llaves USB Secretas.", "Você precisa encontrar<br>mais Chaves USB Secretas."}},
    {"upgradeIntalled", {"Upgrade installed!", "Amélioration installée !", "¡Mejora instalada!", "Melhoria instalada!"}},
    {"buyWithResourceMessage", {"Great choice, enjoy!", "Excellent choix, profitez-en !", "¡Gran elección, disfrútalo!", "Ótima escolha, aproveite!"}},
    {"noInternet", {"No Internet connection…"}},
    {"noConnexion", {"<br><br><br><align=center>No connection,<br>Please reconnect.</align>", "<br><br><br><align=center>Aucune connexion, veuillez vous reconnecter.</align>", "<br><br><br><align=center>Sin conexión, por favor, reconéctese.</align>", "<br><br><br><align=center>Sem conexão, por favor, reconecte-se.</align>"}},
    {"gainFree", {"<size=14>SAVE</size><br><b>[TAG]%</b>", "<size=14>GRATUIT</size><br><b>[TAG]%</b>", "<size=14>AHORRE</size><br><b>[TAG]%</b>", "<size=14>GRATUITO</size><br><b>[TAG]%</b>"}},
    {"TopSecretAlert", {"TOP SECRET FILE", "DOSSIER TOP SECRET", "ARCHIVO TOP SECRET", "ARQUIVO TOP SECRET"}},
    {"bullet", {"bullet", "balle", "bala", "bala"}},
    {"jerrycan", {"Jerrycan", "Jerrycan", "Bidón", "Galão"}},

    // Price icons
    {"coinIcon", {"<sprite=0>"}},
    {"gemIcon", {"<sprite=3>"}},
    {"keyIcon", {"<sprite=2>"}},
    {"bulletIcon", {"<sprite=1>"}},
    {"videoIcon", {"<sprite=4>"}},

    // Settings
    {"language", {"Language", "Langue", "Idioma", "Idioma"}},
    {"performance", {"Performance", "Performance", "Rendimiento", "Desempenho"}},
    {"quality", {"Quality", "Qualité", "Calidad", "Qualidade"}},
    {"quality0", {"Poor", "Pauvre ", "Pobre", "Pobre"}},
    {"quality1", {"Low", "Faible", "Bajo", "Baixo"}},
    {"quality2", {"Medium", "Moyen", "Medio", "Médio"}},
    {"quality3", {"Hi", "Haut", "Alto", "Alto"}},
    {"quality4", {"Best", "Meilleur", "Mejor", "Melhor"}},
    {"sound", {"Sound", "Son", "Sonido", "Som"}},
    {"music", {"Music", "Musique", "Música", "Música"}},
    {"lowQualityTips", {"Low quality improve performance<br>& reduce heat", "Basse qualité améliore les performances<br>& réduit la chaleur", "Baja calidad mejora el rendimiento<br>& reduce el calor", "Baixa qualidade melhora o desempenho<br>& reduz o calor"}},
};
// clang-format on

}  // namespace

void AddGeneralTexts(TextTable& table) {
    table.Add(Rows);
}

}  // namespace KQ
