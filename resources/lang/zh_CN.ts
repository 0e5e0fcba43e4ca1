<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> 数位板驱动</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>数位板驱动</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>配置已保存</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>配置保存失败</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>版权所有 © 2019-2026 TALVO。保留所有权利。</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>TALVO 驱动用户支持</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>请连接您的数位板。</translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>切换显示器</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>笔/橡皮擦</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>向上滑动</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>向下滑动</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>向左滑动</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>向右滑动</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>双指单击</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>此页面尚未提供。</translation>
    </message>
</context>
<context>
    <name>TLSystemConfigureDlg</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Show Hot Key Message</source>
        <translation>显示快捷键提示</translation>
    </message>
    <message>
        <source>Device follows the system screen Orientation</source>
        <translation>设备跟随系统屏幕方向</translation>
    </message>
    <message>
        <source>Show Hot Key Layout</source>
        <translation>显示快捷键布局</translation>
    </message>
    <message>
        <source>Disable Pen Tilt</source>
        <translation>禁用笔倾斜</translation>
    </message>
    <message>
        <source>Disable Pen Pressure</source>
        <translation>禁用笔压</translation>
    </message>
    <message>
        <source>Software Settings</source>
        <translation>软件设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>配置保存失败</translation>
    </message>
    <message>
        <source>Settings export completed</source>
        <translation>设置导出完成</translation>
    </message>
    <message>
        <source>No Settings are exported, please save them first</source>
        <translation>没有导出任何设置,请先保存设置</translation>
    </message>
    <message>
        <source>Settings export abort</source>
        <translation>设置导出中止</translation>
    </message>
    <message>
        <source>Settings import completed</source>
        <translation>设置导入完成</translation>
    </message>
    <message>
        <source>Invalid package file</source>
        <translation>无效的设置包文件</translation>
    </message>
    <message>
        <source>Settings import abort</source>
        <translation>设置导入中止</translation>
    </message>
    <message>
        <source>This will reset all Settings to default, are you sure?</source>
        <translation>这将把所有设置恢复为默认值,确定吗?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大化</translation>
    </message>
</context>
</TS>
