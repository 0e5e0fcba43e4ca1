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
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>Rien ici pour l&apos;instant.</translation>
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
