<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mappage</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> Pilote de tablette</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>Pilote de tablette</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Échec de l&apos;enregistrement de la configuration</translation>
    </message>
    <message>
        <source>The settings of %1 have changes that are not saved.</source>
        <translation>Les réglages de %1 comportent des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them before switching to the other tablet?</source>
        <translation>Les enregistrer avant de passer à l&apos;autre tablette ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>Copyright © 2019-2026 TALVO. Tous droits réservés.</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>Assistance utilisateur du pilote TALVO</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>Veuillez connecter votre tablette. </translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>Changer d&apos;écran</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Stylet/Gomme</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>Glisser vers le haut</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>Glisser vers le bas</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>Glisser vers la gauche</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>Glisser vers la droite</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>Clic à deux doigts</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
</context>
<context>
    <name>TLActionSelector</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Touche Windows</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Touche Alt</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic milieu</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Double clic</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <source>Screen Switch</source>
        <translation>Changer d&apos;écran</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>Stylet/Gomme</translation>
    </message>
    <message>
        <source>Execute Application</source>
        <translation>Lancer une application</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Hot Key Selector</source>
        <translation>Sélecteur de raccourci</translation>
    </message>
</context>
<context>
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>Adaptateur graphique/port non pris en charge</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>Température de couleur de l&apos;écran</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>Gain RVB</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>Aucun bus I2C trouvé (/dev/i2c-*) : le module noyau i2c-dev n&apos;est pas chargé.</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>Pas d&apos;autorisation d&apos;utiliser les bus I2C (/dev/i2c-*).</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>Aucun écran avec cet EDID n&apos;a été trouvé sur les bus I2C.</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>Plusieurs écrans envoient cet EDID ; aucun n&apos;est réglé.</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>La bibliothèque DDC/CI n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>L&apos;écran ne répond pas en DDC/CI (il est peut-être désactivé dans le menu du moniteur).</translation>
    </message>
</context>
<context>
    <name>TLDiagnoseDlg</name>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Tablet emulator scripts (*.txt)</source>
        <translation>Scripts de l’émulateur de tablette (*.txt)</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Informations sur l’appareil</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylet</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tactile</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>Fréquence des rapports</translation>
    </message>
    <message>
        <source>Dropped reports</source>
        <translation>Rapports perdus</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>Dernier rapport</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Reports recorded: %1</source>
        <translation>Rapports enregistrés : %1</translation>
    </message>
    <message>
        <source>%1 reports/s</source>
        <translation>%1 rapports/s</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Enregistrement dans %1</translation>
    </message>
    <message>
        <source>Reports recorded: %1, in %2</source>
        <translation>Rapports enregistrés : %1, dans %2</translation>
    </message>
</context>
<context>
    <name>TLDialActionDlg</name>
    <message>
        <source>Dial</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>TLHotKeyPanel</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Quick preview using the &quot;Tab&quot; key</source>
        <translation>Aperçu rapide avec la touche « Tab »</translation>
    </message>
    <message>
        <source>Hard Key</source>
        <translation>Touches physiques</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Touches tactiles</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tactile</translation>
    </message>
</context>
<context>
    <name>TLHotkeyPreview</name>
    <message>
        <source>Hard Key</source>
        <translation>Touches physiques</translation>
    </message>
    <message>
        <source>Soft Key</source>
        <translation>Touches tactiles</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tactile</translation>
    </message>
</context>
<context>
    <name>TLMappingPanel</name>
    <message>
        <source>Identify</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Screen Area</source>
        <translation>Zone d&apos;écran</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Part(pixel)</source>
        <translation>Partie (pixels)</translation>
    </message>
    <message>
        <source>Work Area</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>Full Work</source>
        <translation>Zone entière</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Garder les proportions</translation>
    </message>
    <message>
        <source>The tablet part keeps the shape of the screen part</source>
        <translation>La partie de la tablette garde la forme de la partie de l&apos;écran</translation>
    </message>
    <message>
        <source>Part(%)</source>
        <translation>Partie (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
</context>
<context>
    <name>TLPenPanel</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Pressure Curve</source>
        <translation>Courbe de pression</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Relative Mode</source>
        <translation>Mode relatif</translation>
    </message>
    <message>
        <source>Windows Ink</source>
        <translation>Stylet système</translation>
    </message>
    <message>
        <source>Send the pen to the system as a tablet pen, so that programs that read the system&apos;s tablet devices get pressure and tilt. Off: the pen moves the mouse pointer, and only programs using the driver&apos;s tablet interface get pressure.</source>
        <translation>Transmet le stylet au système comme stylet de tablette, afin que les programmes qui lisent les tablettes du système reçoivent la pression et l&apos;inclinaison. Désactivé : le stylet déplace le pointeur de la souris et seuls les programmes utilisant l&apos;interface de tablette du pilote reçoivent la pression.</translation>
    </message>
    <message>
        <source>Move Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Down Button</source>
        <translation>Bouton inférieur</translation>
    </message>
    <message>
        <source>Up Button</source>
        <translation>Bouton supérieur</translation>
    </message>
</context>
<context>
    <name>TLPreseteSelector</name>
    <message>
        <source>Application Hotkey Presets</source>
        <translation>Préréglages par application</translation>
    </message>
    <message>
        <source>Specify applications</source>
        <translation>Applications choisies</translation>
    </message>
    <message>
        <source>Running applications</source>
        <translation>Applications en cours</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application (programme)</translation>
    </message>
</context>
<context>
    <name>TLScreenCalibrateDlg</name>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
</context>
<context>
    <name>TLSelectorButton</name>
    <message>
        <source>Application Hotkey Preset</source>
        <translation>Préréglage par application</translation>
    </message>
    <message>
        <source>All Applications</source>
        <translation>Toutes les applications</translation>
    </message>
    <message>
        <source>Edit Options...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Modifier les préréglages</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>Afficher les messages des raccourcis</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>L&apos;appareil suit l&apos;orientation de l&apos;écran du système</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>Afficher la disposition des touches</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>Désactiver l&apos;inclinaison du stylet</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>Désactiver la pression du stylet</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>Paramètres du logiciel</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>Échec de l&apos;enregistrement de la configuration</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>Exportation des paramètres terminée</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>Aucun paramètre n&apos;a été exporté, veuillez d&apos;abord les enregistrer</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>Exportation des paramètres interrompue</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>Importation des paramètres terminée</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>Fichier de paquet non valide</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>Importation des paramètres interrompue</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>Tous les paramètres seront réinitialisés à leurs valeurs par défaut. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>set</source>
        <translation>réglages</translation>
    </message>
    <message>
        <source>min</source>
        <translation>réduire</translation>
    </message>
    <message>
        <source>max</source>
        <translation>agrandir</translation>
    </message>
</context>
</TS>
